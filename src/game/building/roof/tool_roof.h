#pragma once

#include <optional>

#include "engine/physics/queries.h"
#include "engine/scene/object.h"
#include "game/building/utilities/trigger_detector.h"

namespace game {

/// The drill or the roller, on the object of its trigger. Every frame it announces what it stands over.
class ToolRoof : public engine::Component, public ISensorTool {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _cursor;
  float _timeScaleAnimation = 0.3F;

  /// Grows `_cursor` to its full size.
  void Init();
  /// The roof below the tool when the pointer was last held.
  const std::optional<engine::RayHit>& LastHit() const { return _lastHit; }

 private:
  void OnUpdate() override;

  std::optional<engine::RayHit> _lastHit;
};

}  // namespace game
