#pragma once

#include "scenes/house/phase_rig.h"
#include "scenes/house/roof/roof_layout.h"

namespace game {
class PaintingCollision;
}

namespace scenes {

/// Along the ridge, so that both sides of the roof show.
Shot RoofShot(const RoofLayout& roof);

/// Shows the drill in its chosen skin below an object, and gives its bit.
engine::Object& ShowDrill(engine::Object& drill);

/// A cursor that carries a `game::ToolRoof` over the colliders of the roof's layer. Its trigger is a post of radius
/// `reach`, so it touches whatever is above or below it.
game::CustomGameCursor& AddRoofCursor(HouseSite& site, engine::Object& parent, const CursorPlan& plan, const Shot& shot,
                                      float reach);

/// How far from its point the drill touches, as a share of its size: as far as the ring around its point shows.
inline constexpr float kDrillReach = 0.22F;

// What such a cursor shows.
/// Answers the drill's body, which the player sees over the ring.
engine::Object& AddDrill(engine::Object& cursor, float size);
/// It appears, with `withPaint`, once `paint` has a colour.
void AddRoller(engine::Object& cursor, game::PaintingCollision& paint, engine::Object& withPaint);

}  // namespace scenes
