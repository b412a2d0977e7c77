#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace game {
class TutorMenu;
}

namespace scenes {

/// The name of the widget in which a gesture is acted out over the work itself, which it is meant to overlap.
inline constexpr std::string_view kGestureOverTheWork = "Gesture over the work";

/// The hints' overlay, over all of `screen`, which fills a canvas and is still inactive. It takes no presses.
game::TutorMenu& AddTutorMenu(engine::Object& screen);

/// A pointing hand whose fingertip is its pivot, in the middle of `parent`.
engine::Object& AddHand(engine::Object& parent);

}  // namespace scenes
