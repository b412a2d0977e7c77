/*
 * Plays the nail phase of the bench with real taps, timed swings and a remote count that says how
 * many nails need driving. Begin wires a hammer and a row of nails and starts the house; Strike
 * then taps and waits out a swing. Progress is read from the nails' heights: one blow takes a nail
 * from 1 to 0.62 and a second takes it home.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "game/building/bench/bench_nails_phase.h"
#include "game/building/bench/nail.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/events/event_manager.h"
#include "support/house_fixture.h"
#include "support/remote_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Nails that stand at height 1 and are home at 0.
class Nails : public HouseFixture {
 protected:
  // The count is pasted into the JSON as it stands, so that a case can pass a fraction such as
  // 2.9. Starting comes last, once the nails and their moves are wired, and draws the nails to
  // drive.
  void Begin(int nails, const char* remoteCount) {
    ActivateRemoteConfig(fmt::format(R"({{"bench_nails": {}}})", remoteCount));
    _phase = AddPhase<BenchNailsPhase>(TypePhaseKey::BENCH_NAILS);
    _phase->GetObject().Add<BenchNailsProvider>();
    _phase->_hammer = _house->AddChild("Hammer").Add<NailHammer>();
    for (int i = 0; i < nails; ++i) {
      auto& nail = _house->AddChild("Nail", kUp).Add<Nail>();
      nail._endPosition = _house;
      auto& move = nail.GetObject().Add<ObjectTranslate>();
      move._timeMove = 0.2F;
      move._data = {{.moveObject = _phase->_hammer->GetObject(), .endPoint = _house}};
      _phase->_nails.emplace_back(nail);
      _phase->_objectTranslates.emplace_back(move);
    }
    StartHouse();
    StepSeconds(0.5F);
  }
  void Strike() {
    Tap({500, 500});
    StepSeconds(1);
  }

  Ref<BenchNailsPhase> _phase;
};

TEST_F(Nails, TheRemoteCountDecidesHowManyBlowsItTakes) {
  struct Case {
    int nails;
    const char* remote;
    int blows;
  };
  // At two blows a nail, 3 takes 6 and 2.9, cut down to 2, takes 4. Both 0 and 6 bring in all
  // eight nails, 16 blows.
  for (const Case& bench : {Case{8, "3", 6}, {8, "2.9", 4}, {8, "0", 16}, {8, "6", 16}, {6, "5", 10}, {3, "3", 6}}) {
    Relaunch();
    Begin(bench.nails, bench.remote);
    int blows = 0;
    // The cap of 20 is above the largest expected count, so a phase that never completes fails the
    // test instead of hanging it.
    for (; !_phase->IsCompleted() && blows < 20; ++blows) Strike();
    EXPECT_EQ(blows, bench.blows) << bench.nails << " nails, " << bench.remote << " asked for";
    for (const auto& nail : _phase->_nails) EXPECT_EQ(nail->GetObject().Position(), kZero);
  }
}

TEST_F(Nails, TheFirstHalfOfTheDrawnNailsComesFromTheFrontOfTheBench) {
  struct Case {
    const char* remote;
    std::set<std::size_t> front;  ///< The indexes that the first half is drawn from.
    std::size_t fromFront;
  };
  for (const Case& bench : {Case{"3", {0, 1}, 1}, {"1", {0}, 0}, {"5", {0, 1, 2}, 2}}) {
    std::set<std::size_t> seen;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      Relaunch();
      // Seeded between the relaunch and Begin, because the draw happens as the house starts.
      Random() = RandomStream(seed);
      Begin(8, bench.remote);
      std::set<std::size_t> drawn;
      for (std::size_t i = 0; i < _phase->_nails.size(); ++i) {
        // Nails that weren't drawn are home from the start, so the ones still standing are the
        // draw.
        if (_phase->_nails[i]->GetObject().Position() != kZero) drawn.insert(i);
      }
      ASSERT_EQ(drawn.size(), std::stoul(bench.remote)) << "seed " << seed;
      EXPECT_EQ(std::ranges::count_if(drawn, [&](std::size_t i) { return bench.front.contains(i); }), bench.fromFront)
          << bench.remote << " asked for, seed " << seed;
      seen.insert(drawn.begin(), drawn.end());
    }
    // With 1 asked for, half of it rounds down to 0 from the front, so index 0 never comes up and
    // 7 of 8 are seen.
    EXPECT_EQ(seen.size(), bench.front.size() == 1 ? 7U : 8U) << "every index that may be drawn is, sometimes";
  }
}

TEST_F(Nails, ATapDuringASwingOrUnderAPopupDoesNothing) {
  // A count of 0 brings in all the nails, so the first is sure to be standing.
  Begin(2, "0");
  Tap({500, 500});
  Strike();
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  Strike();
  EXPECT_TRUE(Near(_phase->_nails[0]->GetObject().Position(), kUp * 0.62F));
}

TEST_F(Nails, AHammerSwitchedOffMidSwingStrikesNothingAndIsLeftAtRest) {
  Begin(2, "0");
  Object& hammer = _phase->_hammer->GetObject();
  const Quat rest = hammer.LocalRotation();
  Tap({500, 500});
  StepSeconds(0.1F);
  hammer.SetActive(false);
  StepSeconds(1);
  hammer.SetActive(true);
  EXPECT_EQ(_phase->_nails[0]->GetObject().Position(), kUp);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(hammer.LocalRotation(), rest)), 1, 1e-4F);
  Strike();
  EXPECT_TRUE(Near(_phase->_nails[0]->GetObject().Position(), kUp * 0.62F));
}

}  // namespace
}  // namespace test
