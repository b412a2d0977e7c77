#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace game {

/// Lifts what hides a room out of the way, layer by layer, and brings it back.
class AnimationSequenceUpDown : public engine::Component {
 public:
  /// The pieces that stand at one height.
  struct DataObjectAnimation {
    std::vector<engine::Ref<engine::Object>> objs;
    std::vector<engine::Vec3> defaultpositions;
  };

  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _objectsToAnimation;
  std::vector<engine::Ref<engine::Object>> _objectsToAnimationIntersectDown;  ///< What drops, if not what was lifted.
  engine::Ref<engine::Object> _anchor;
  float _startYOffsetBrick = 0;
  float _timeAnimation = 1;
  float _delayBetweenObjects = 0;

  /// Notes where the pieces stand now.
  void Init();
  /// From the top layer down. Each piece is switched off as it arrives.
  virtual void AnimationUp(engine::Callback<> completeCallback);
  /// From the bottom layer up.
  virtual void AnimationDown(engine::Callback<> completeCallback);

  /// Authoring: drops the bricks that lie neither to the right of the anchor nor before it.
  void EditorFiltrationBrick();

 protected:
  using Layers = std::vector<DataObjectAnimation>;

  /// To `height` above the noted positions.
  engine::Task Drop(Layers layers, float height, engine::Callback<> completeCallback) const;

  Layers _layersObjects;  ///< Lowest first.
  Layers _layersObjectsIntersectDown;

 private:
  engine::Task Lift(Layers layers, engine::Callback<> completeCallback) const;
};

/// Drops only its second list, and to the offset from where those pieces stood. So one phase can leave the walls up and
/// a later one, with a negative offset, can bring them home.
class AnimationSequenceDown : public AnimationSequenceUpDown {
 public:
  void AnimationDown(engine::Callback<> completeCallback) override;
};

}  // namespace game
