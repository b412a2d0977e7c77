#pragma once

#include "engine/scene/object.h"

namespace game {
class FarmingNavigate;
class PlayerMovement;
}  // namespace game

namespace scenes {

/// How tall the character stands with nothing on its back.
inline constexpr float kFarmerHeight = 1.9F;

/// What the character carries: items of these sizes, up to `count` of either kind.
struct Load {
  int count;
  engine::Vec3 raw;
  engine::Vec3 product;
};

/// The character, facing +z, with its backpack and its walk but no tool.
game::PlayerMovement& AddFarmer(engine::Object& parent, engine::Vec3 at, const Load& load);
void GiveAxe(engine::Object& farmer);
void GiveShovel(engine::Object& farmer);
/// The arrow over its head, without targets.
game::FarmingNavigate& GiveArrow(engine::Object& farmer);

}  // namespace scenes
