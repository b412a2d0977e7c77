#pragma once

#include <cstdint>

namespace platform {

/// One thing the player did. Touch and mouse are the same pointer.
struct InputEvent {
  enum class Kind : std::uint8_t { kPointerDown, kPointerMove, kPointerUp, kKeyDown, kKeyUp };

  Kind kind = Kind::kPointerMove;
  float x = 0;   ///< Pointer events: 0 at the window's left edge, 1 at its right.
  float y = 0;   ///< Pointer events: 0 at the bottom, 1 at the top.
  char key = 0;  ///< Key events: an upper-case letter or a digit.
};

}  // namespace platform
