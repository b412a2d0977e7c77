#pragma once

#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "scenes/house/house_shape.h"

namespace scenes {

class LookCatalog;

inline constexpr std::string_view kBrickFamily = "brick";
inline constexpr std::string_view kTrowelFamily = "trowel";
inline constexpr int kTrowelSkins = 2;

inline constexpr float kBrickJoint = 0.04F;
/// Every look's brick is this large, centred on its origin. Its first vertex has its colour.
inline constexpr engine::Vec3 kBrickSize{2 * kCell - kBrickJoint, kCourse - kBrickJoint, kCell};
inline constexpr engine::Color kSetMortar = engine::Color::Hex(0xD8CFBD);

/// The bricks and the trowel's skins.
void AddBrickLooks(LookCatalog& catalog);
/// The brick of every look: the very meshes that walls wear.
std::vector<engine::MeshPtr> BrickModels();
/// A white brick.
engine::MeshPtr PlainBrickModel();

}  // namespace scenes
