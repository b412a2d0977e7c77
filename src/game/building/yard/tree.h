#pragma once

#include "engine/scene/object_template.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TutorPointConrolled;

/// The tree of a `TileTree` above it. A tap, once, lowers it into the hole.
class Tree : public engine::Component {
 public:
  /// The weight of blend shape 0 at which a tree is a seedling; at 0 it is grown.
  static constexpr float kSeedlingWeight = 100;

  // Set by the scene.
  engine::Ref<engine::Object> _targetMove;
  engine::Ref<engine::Collider> _colliderMoveDrag;  ///< Takes the tap.
  engine::Ref<engine::Collider> _colliderTrigger;   ///< Feels the watering can.
  engine::Ref<engine::MeshRenderer> _skinMashRend;  ///< On a child, which a choice replaces.

  engine::MeshRenderer& SkinMashRend() const;
  bool AwaitsTap() const;

  /// Becomes a seedling of that kind, and shows the tap hint if the model has one.
  void SelectTree(const engine::ObjectTemplate& look);
  void ColliderEnable(bool enable) const;
  /// On arrival the phase goes to its next stage.
  void MoveToTarget();

  void OnTouchDown() override;

 private:
  bool _didTrigger = false;
  engine::Ref<TutorPointConrolled> _tutor;
};

}  // namespace game
