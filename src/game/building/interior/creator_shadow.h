#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// On an item it makes the item's ghost; on the ghost it fetches the cursor when it is touched.
class CreatorShadow : public engine::Component {
 public:
  /// A ghost, and the pose in which its item stood.
  struct DataShadow {
    engine::Vec3 startPosition = engine::kZero;
    engine::Quat startRotation = engine::kNoRotation;
    engine::Vec3 startScale = engine::kOne;  ///< Local.
    engine::Ref<engine::MeshRenderer> renderShadow;
    engine::Ref<CreatorShadow> creatorShadow;
  };

  /// Puts a blue copy of the renderer's object, which must be this one's, in its place. `disableRef` hides the item.
  DataShadow Create(engine::MeshRenderer& renderer, bool disableRef);
  /// Makes the ghost touchable.
  void SetCursor(engine::Object& cursor);

  void OnTouchDown() override;

 private:
  void OnDisable() override { _fetch.Stop(); }

  engine::Ref<engine::Object> _cursor;
  engine::Tween _fetch;
};

}  // namespace game
