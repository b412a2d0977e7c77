/*
 * Grows the tool's cursor and announces the tool every frame, whether or not the pointer is held.
 */
#include "game/building/roof/tool_roof.h"

#include "engine/core/input.h"
#include "engine/tween/tween.h"
#include "game/building/utilities/followers.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void ToolRoof::Init() {
  ScaleTo(*_cursor, kOne, _timeScaleAnimation).SetEase(Ease::kInOutBounce);
}

void ToolRoof::OnUpdate() {
  // Releasing the pointer keeps the last result, while holding it over no roof clears it.
  if (Input().PointerHeld()) _lastHit = SurfaceBelow(GetObject().Position(), kRoofColliderLayer);
  EventManager::EmitEvent(events::kToolRoofRayHitUpdate, this);
}

}  // namespace game
