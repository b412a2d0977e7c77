/*
 * Joins two ingredient events, in either order, into one start signal for a mixer, and keeps a
 * dragged mixer near its centre.
 */
#include "game/building/mortar/stirring.h"

#include "engine/scene/object.h"
#include "game/building/framework/build_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/ui/hud/smile_popup.h"

namespace game {

using namespace engine;

void IngredientWatch::Start(Entity& mixer, const Callback<>& onBothFull) {
  const auto listen = [&](std::string_view event, bool& isFull) {
    // The callback is copied, since a default argument dies with this call; the flag is a
    // reference into the watch.
    EventManager::StartListening(event, mixer, [this, &isFull, onBothFull] {
      isFull = true;
      if (!_waterFull || !_cementFull) return;
      EventManager::EmitEvent(events::kStartAnimationMixer);
      if (const auto smile = SmilePopup::Instance()) {
        smile->ShowPopupScreenPosition(BuildPhase::kPopupHeight, TypeSmile::COOL);
      }
      onBothFull();
    });
  };
  listen(events::kWaterFull, _waterFull);
  listen(events::kCementFull, _cementFull);
}

void Stir(Object& mixer, const Object& centre, Vec2 drag, float reach) {
  const Vec3 moved = mixer.Position() + centre.Right() * drag.x + centre.Forward() * drag.y;
  // Only the offset is clamped: a mixer 3 units off with a reach of 2 ends 2 units off, in the
  // same direction.
  mixer.SetPosition(centre.Position() + ClampLength(moved - centre.Position(), reach));
}

}  // namespace game
