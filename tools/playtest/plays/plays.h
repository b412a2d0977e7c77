#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "playtest/bot.h"

// A play does one frame's worth of a chore. It may look at anything, and acts only through the hand.
namespace playtest {

using Play = std::function<void(Turn&)>;

/// Empty for a phase that needs nothing from the player.
Play PlayOf(game::BuildPhase& phase);
/// Empty for a panel that goes away by itself.
Play PlayOfPanel(int panelId);
void PlayMap(Turn& turn);

/// The point that is nearest to `from` along the ground, if there is any.
std::optional<engine::Vec3> Nearest(const std::vector<engine::Vec3>& points, engine::Vec3 from);
/// Steers a cursor to the nearest of its targets.
void SteerToNearest(Hand& hand, const game::BaseGameCursor& cursor, const std::vector<engine::Vec3>& targets);

}  // namespace playtest
