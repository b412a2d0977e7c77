/*
 * Chooses the hand's move for mortar tools and the tap-and-pour trough from what the game shows at
 * that moment, keeping no state between turns.
 */
#include "playtest/plays/mortar_play.h"

#include "engine/core/input.h"
#include "game/building/mortar/tap_and_pour.h"
#include "playtest/hand.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// Far enough from the press for the mixer to stir briskly.
constexpr Vec2 kStir{260, 0};

Vec2 MiddleOfScreen() {
  return ScreenSize() * Vec2(0.5F, 0.45F);
}

}  // namespace

void PlayMortarTool(Turn& turn, const MortarTool& tool) {
  if (tool.IsWorking()) {
    turn.hand.HoldAnywhere();
  } else if (tool.AwaitsPress()) {
    turn.hand.TapAnywhere();
  }
}

// The order of the checks matters: an active blade comes first, then mixing, then a running
// animation, and a further tool is tapped only when none of these applies.
void PlayTapAndPour(Turn& turn, const PuttyKnife& knife) {
  const Object& place = knife.GetObject();
  if (const Ref<Object> blade = knife._rootAnim->Children().front(); blade->IsActive()) {
    turn.hand.TapWorld(blade->Position());
    return;
  }
  if (const auto mixer = place.FindInChildren<MixerRoot>(); mixer && mixer->IsMixing()) {
    // On a screen of 540 by 960 the press lands at (270, 432), and the next turns hold at (530,
    // 432).
    turn.hand.Hold(turn.hand.IsDown() ? MiddleOfScreen() + kStir : MiddleOfScreen());
    return;
  }
  if (ClicableObjectToAnimation::ProcessAnimation()) {
    turn.hand.HoldAnywhere();
    return;
  }
  for (const auto& tool : place.FindAllInChildren<ClicableObjectToAnimation>()) {
    if (!tool->WasTapped()) return turn.hand.TapWorld(tool->GetObject().Position() + kUp * 0.4F);
  }
}

}  // namespace playtest
