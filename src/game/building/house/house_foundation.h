#pragma once

#include "game/building/framework/build_phase_cursor.h"

namespace game {

/// The foundation. Its work and its end come from its child phases.
class HouseFoundation : public BuildPhaseCursor {};

}  // namespace game
