#pragma once

#include "engine/core/math.h"

// Where things stand in both farming scenes. The work goes round the yard: gathering on the way up, the machine along
// the far fence, the table on the way down, and out by the gate. The way from each place to the next is open.
namespace scenes::farm {

using engine::Vec3;

/// The fenced ground that the character can walk on.
inline constexpr engine::Bounds kYard{{-6.4F, 0, -12}, {6.4F, 0, 6.7F}};
inline constexpr float kGateWidth = 3.2F;

inline constexpr Vec3 kStart{0.9F, 0, -7.4F};
inline constexpr Vec3 kInputZone{-2.5F, 0, 5.3F};
inline constexpr Vec3 kPile{3, 0, 5.4F};
inline constexpr Vec3 kTableZone{3.05F, 0, -4.2F};
inline constexpr Vec3 kTable{5.3F, 0, -4.6F};
inline constexpr Vec3 kExit{0, 0, -10.4F};

/// The middle of the machine, whose belt runs along x just behind the far edge of the yard.
inline constexpr Vec3 kMachine{0, 0, 7.4F};
inline constexpr float kBeltReach = 3.2F;  ///< To either side.
inline constexpr float kBeltHeight = 0.85F;

}  // namespace scenes::farm
