#pragma once

#include "game/building/mortar/progress_animation.h"
#include "game/building/mortar/tap_and_pour.h"

namespace scenes {

struct TapAndPourSet {
  engine::Ref<game::Trough> trough;
  engine::Ref<game::WaterRoot> water;
  engine::Ref<game::CementRoot> cement;
  engine::Ref<game::MixerRoot> mixer;
};

/// A trough on the origin of `parent`, with a bucket and a sack before it that may be used in either order and a mixer
/// above it, each with a marker or a ring while it waits for the player. Build it under an inactive object.
TapAndPourSet AddTapAndPourSet(engine::Object& parent);

}  // namespace scenes
