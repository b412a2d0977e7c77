#pragma once

#include "engine/scene/object.h"

namespace game {
class TutorMenu;
}

namespace scenes {

/// The hints' overlay, over all of `screen`, which fills a canvas and is still inactive. It takes no presses.
game::TutorMenu& AddTutorMenu(engine::Object& screen);

/// A pointing hand whose fingertip is its pivot, in the middle of `parent`.
engine::Object& AddHand(engine::Object& parent);

}  // namespace scenes
