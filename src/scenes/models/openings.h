#pragma once

#include "engine/render/mesh.h"

// Windows and doors. Each fills its hole exactly. The origin is the middle of the hole's bottom edge, half-way
// through the wall, and the outside faces -z. Trim, shutters and awnings reach up to 0.45 beyond the hole.
namespace scenes {

inline constexpr int kOpeningStyles = 5;
inline constexpr float kOpeningDepth = 0.35F;  ///< The thickness of the wall.
inline constexpr engine::Vec2 kWindowSize{1.4F, 1.2F};
inline constexpr engine::Vec2 kSmallWindowSize{0.7F, 0.9F};
inline constexpr engine::Vec2 kDoorSize{1.05F, 2.1F};

/// White with green shutters; timber with a flower box; slate under a striped awning; blue under a fanlight;
/// cream with curtains. The glass is painted on, at z = -0.02 and 0.02, so one opaque material shows the whole window.
engine::MeshPtr WindowModel(int style);
engine::MeshPtr SmallWindowModel(int style);
/// `WindowModel` without its glass, for a pane with a material of its own at z = 0.
engine::MeshPtr WindowFrameModel(int style);

/// Red with four panels; teal and glazed, under a canopy; planks with iron hinges; blue with a porthole; yellow
/// between lanterns. The step reaches 0.6 from the wall and 0.3 below the hole.
engine::MeshPtr DoorModel(int style);

}  // namespace scenes
