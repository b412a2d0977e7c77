/*
 * Plays the mixing of mortar through presses and frame steps, and checks how far the tools got,
 * which hints can be read and which events go out. Two setups are covered: one where a press
 * anywhere brings the bucket and then the sack, and one where the player taps the tool itself and
 * stirs by dragging. In both, the mixer comes after the two ingredients, so the tests use up the
 * tools in turn. TakeEvents empties the record, so a check sees what happened since the previous
 * one. The Fillings test between them sends progress events straight to single layers.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "game/building/framework/building_manager.h"
#include "game/building/mortar/bucket.h"
#include "game/building/mortar/cement.h"
#include "game/building/mortar/mixer.h"
#include "game/building/mortar/progress_animation.h"
#include "game/building/mortar/trough2.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/ui/hud/tutor_menu.h"
#include "scenes/house/house_site.h"
#include "scenes/house/pieces/mortar_piece.h"
#include "scenes/house/pieces/trough_place.h"
#include "scenes/house/tap_and_pour_set.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// A press here still works the tools, because they answer to the finger being down and not to
// where it is. In the tap-and-pour tests a tool has to be tapped first, and after that this spot
// will do.
constexpr Vec2 kAnywhere{100, 300};

class Mortar : public HouseFixture {
 protected:
  // Builds the real mortar piece from a small house description. The tools exist only once the
  // piece is built, so they are looked up by type at the end.
  void SetUp() override {
    HouseFixture::SetUp();
    const auto house = platform::ContentNode::Parse(
        R"({"footprint": [14, 12], "storeys": 1, "openings": [{"kind": "door", "wall": "front", "at": 3}],
            "roof": {"shape": "gable", "pitch": 30}, "piece": {}})",
        "house");
    const scenes::HouseShape shape = scenes::ReadHouseShape(house);
    _manager->Remove();
    scenes::HouseSite site(*_house, shape);
    scenes::MortarPiece(house["piece"], shape).Build(site);
    StartHouse();
    _trough = _house->FindInChildren<Trough2>();
    _bucket = _house->FindInChildren<Bucket>();
    _sack = _house->FindInChildren<Cement>();
    _mixer = _house->FindInChildren<Mixer>();
  }

  /// Brings the next tool and presses again, so that it is pouring.
  void StartPouring() {
    // The tap fetches the tool and is over before it arrives; 0.6 s cover the flight. The second
    // press is the one that pours, and it stays down, so the caller has to release it.
    Tap(kAnywhere);
    StepSeconds(0.6F);
    Press(kAnywhere);
  }

  void Empty(const PouringTool& tool) {
    StartPouring();
    // The extra 0.1 s carries the hold past the tool's own duration, so it is used up when the
    // finger lifts.
    StepSeconds(tool.duration + 0.1F);
    Release();
  }

  Ref<Trough2> _trough;
  Ref<Bucket> _bucket;
  Ref<Cement> _sack;
  Ref<Mixer> _mixer;
};

TEST_F(Mortar, FirstPressOnlyBringsTheBucketAndPausesLoseNoWater) {
  // The finger stays down long after the bucket has arrived, yet nothing may pour: the press that
  // fetches a tool never turns into the one that pours it.
  Press(kAnywhere);
  StepSeconds(2);
  Release();
  EXPECT_TRUE(Near(_bucket->rootAnim->LocalPosition(), kZero));
  EXPECT_EQ(_bucket->Progress(), 0);

  Press(kAnywhere);
  StepSeconds(_bucket->duration / 2);
  Release();
  const float poured = _bucket->Progress();
  EXPECT_NEAR(poured, 0.5F, 0.02F);
  StepSeconds(1);
  EXPECT_FALSE(_bucket->steamFX->IsPlaying());
  EXPECT_NEAR(GlobalShaderValues().GetFloat(Trough2::kHigh), 0.215F, 0.01F);

  // Ten frames into the new press the progress must be exactly the old value, and by frame 25 it
  // must have grown. The bucket has to tilt back first, and that time neither adds nor loses
  // water.
  Press(kAnywhere);
  Step(10);
  EXPECT_EQ(_bucket->Progress(), poured) << "It is still tilting back to where it was";
  Step(15);
  EXPECT_GT(_bucket->Progress(), poured);
}

// A finger kept down from the press that brought a tool pours nothing, and after the first house no hint says why: a
// player who held on waited for seconds with nothing happening.
TEST_F(Mortar, FingerKeptDownFromThePressThatBroughtAToolIsToldToLetGoAndHoldAgain) {
  const auto asksToLetGo = [&] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text.starts_with("Let go"); });
  };
  StepSeconds(1);
  EXPECT_TRUE(Near(_bucket->GetObject().Parent()->LocalScale(), kOne)) << "The trough and its tools have popped in";
  // The bucket has to come first, and each tool has to be completed before the loop goes on, or
  // the next press would go to the old tool.
  for (const Ref<PouringTool>& tool : {Ref<PouringTool>(_bucket), Ref<PouringTool>(_sack)}) {
    SCOPED_TRACE(tool->GetObject().Name());
    Press(kAnywhere);
    // At 0.3 s the tool is still flying, so a held finger is no mistake yet. A second later it has
    // arrived, and the hint is due.
    StepSeconds(0.3F);
    EXPECT_FALSE(asksToLetGo()) << "It is still on its way";
    StepSeconds(1);
    EXPECT_EQ(tool->Progress(), 0);
    EXPECT_TRUE(asksToLetGo());

    Release();
    Step();
    EXPECT_FALSE(asksToLetGo());
    Press(kAnywhere);
    Step(5);
    EXPECT_GT(tool->Progress(), 0);
    EXPECT_FALSE(asksToLetGo());
    ASSERT_TRUE(StepUntil([&] { return tool->IsCompleted(); }));
    Release();
    EXPECT_FALSE(asksToLetGo());
  }
}

// Once the bucket or the sack has come over the trough only a held press pours it, and after the first house its arrow
// was the one cue left: a new player tapped as the arrow seemed to ask, saw a sliver poured, and tapped on.
TEST_F(Mortar, BroughtToolSaysToHoldWheneverItWaitsForTheFinger) {
  const auto saysToHold = [&] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text == "Tap and hold"; });
  };
  StepSeconds(1);
  for (const Ref<PouringTool>& tool : {Ref<PouringTool>(_bucket), Ref<PouringTool>(_sack)}) {
    SCOPED_TRACE(tool->GetObject().Name());
    EXPECT_FALSE(saysToHold()) << "A tap brings it";
    Tap(kAnywhere);
    Step();
    EXPECT_FALSE(saysToHold()) << "It is still on its way";
    // Waits on the tool's own state instead of a fixed time, so the hint is checked as soon as a
    // press would pour.
    ASSERT_TRUE(StepUntil([&] { return tool->AwaitsPress(); }));
    EXPECT_TRUE(saysToHold());

    Tap(kAnywhere);
    Step();
    EXPECT_LT(tool->Progress(), 0.2F);
    EXPECT_TRUE(saysToHold()) << "A tap pours only a sliver";
    Press(kAnywhere);
    Step();
    EXPECT_FALSE(saysToHold());
    ASSERT_TRUE(StepUntil([&] { return tool->Progress() > 0.5F; }));
    Release();
    // After the release the tool is not ready at once, so the hint is checked when it waits for
    // the finger again.
    ASSERT_TRUE(StepUntil([&] { return tool->AwaitsPress(); }));
    EXPECT_TRUE(saysToHold()) << "Half poured";

    Press(kAnywhere);
    ASSERT_TRUE(StepUntil([&] { return tool->IsCompleted(); }));
    Release();
    Step();
    EXPECT_FALSE(saysToHold());
  }
}

// In the first house the overlay acts out the hold with words of its own, and the words under the trough said "Tap and
// hold" a second time, a line above them.
TEST_F(Mortar, BroughtToolSaysToHoldOnceWhileTheOverlayActsItOut) {
  Object& screen = scenes::AddCanvas(SceneRoot(), "Screen");
  // The canvas stays off until the menu is on it, so nothing there runs half built.
  screen.SetActive(false);
  scenes::AddTutorMenu(screen);
  screen.SetActive(true);
  const auto timesSaid = [&] {
    long said = 0;
    // The overlay has its own canvas outside the house, so both trees are counted. A total of 1
    // means that just one of them speaks.
    for (const Object* shown : {&*_house, &screen}) {
      said += std::ranges::count_if(shown->FindAllInChildren<Label>(),
                                    [](const Ref<Label>& label) { return label->_text == "Tap and hold"; });
    }
    return said;
  };
  StepSeconds(1);
  Tap(kAnywhere);
  ASSERT_TRUE(StepUntil([&] { return _bucket->AwaitsPress(); }));
  StepSeconds(0.5F);
  ASSERT_TRUE(TutorMenu::ShowsAHand());
  EXPECT_EQ(timesSaid(), 1);
}

TEST_F(Mortar, BucketThatOvershootsWhileCatchingUpStillCountsAsFull) {
  StartPouring();
  ASSERT_TRUE(StepUntil([&] { return _bucket->Progress() > 0.99F; }));
  Release();
  // Guards the case itself: had the bucket been full already, the second press would not test the
  // last sliver.
  ASSERT_LT(_bucket->Progress(), 1);
  StepSeconds(1);
  Press(kAnywhere);
  ASSERT_TRUE(StepUntil([&] { return _bucket->IsCompleted(); }));
  Release();
  Empty(*_sack);
  // The mixer comes only after both tools count as used up, so its arrival proves that the bucket
  // was accepted as full.
  EXPECT_TRUE(StepUntil([&] { return _mixer->AwaitsPress(); }));
}

TEST_F(Mortar, EmptyBucketLeavesOnReleaseAndDoesNotTakeTheTroughBack) {
  StartPouring();
  StepSeconds(10);
  EXPECT_TRUE(_bucket->IsCompleted());
  Release();
  // Follows the release at once, while the bucket is still on its way out. The sack must be able
  // to pour all the same, and the bucket must be gone two seconds later.
  StartPouring();
  Step(5);
  EXPECT_GT(_sack->Progress(), 0);
  StepSeconds(2);
  EXPECT_FALSE(_bucket->GetObject().IsActive());
}

TEST_F(Mortar, PopupStopsEveryToolEvenIfTheFingerLiftsUnderIt) {
  // The mixer needs no tap to bring it. The one in StartPouring does no harm there, and waiting
  // for progress covers the time until it is ready.
  for (const Ref<MortarTool>& tool : {Ref<MortarTool>(_bucket), Ref<MortarTool>(_sack), Ref<MortarTool>(_mixer)}) {
    SCOPED_TRACE(tool->GetObject().Name());
    StartPouring();
    ASSERT_TRUE(StepUntil([&] { return tool->Progress() > 0.2F; }));
    EventManager::EmitEvent(events::kShowPanelUiFocus);
    const float progress = tool->Progress();
    // The finger lifts and even taps while the popup is up. If the tool missed that release, it
    // would go on by itself once the popup closes.
    Release();
    Tap(kAnywhere);
    EventManager::EmitEvent(events::kHidePanelUiFocus);
    StepSeconds(1);
    EXPECT_EQ(tool->Progress(), progress);

    // A fresh press must still finish the tool, so the popup may pause it but not leave it stuck.
    // This also clears the way for the next one.
    Press(kAnywhere);
    ASSERT_TRUE(StepUntil([&] { return tool->IsCompleted(); }));
    Release();
  }
}

TEST_F(Mortar, MixerWaitsASecondMixesForThreeAndLeavesUnderAFingerThatStaysDown) {
  Empty(*_bucket);
  StartPouring();
  ASSERT_TRUE(StepUntil([&] { return _sack->IsCompleted(); }));
  // The finger stays down from the sack on. Mixing begins a second after the sack is done, so 0.9
  // s show nothing, and at 3.9 s it has run for 2.9 of its 3 seconds: 2.9 / 3 is about 0.967.
  StepSeconds(0.9F);
  EXPECT_EQ(_mixer->Progress(), 0);
  StepSeconds(3);
  EXPECT_NEAR(_mixer->Progress(), 0.96F, 0.02F);
  EXPECT_TRUE(Near(_mixer->p0->LocalPosition(), kZero));

  // Drops the events so far, so that the count below covers the end of the mixing alone.
  TakeEvents();
  StepSeconds(3);
  EXPECT_EQ(std::ranges::count(TakeEvents(), events::kOnEndBuildManager), 1);
  EXPECT_FALSE(_mixer->p0->IsActive());
  EXPECT_TRUE(_house->FindChild(scenes::kFullTroughName)->IsActive());
}

// Only a held press turns the whisk, and the finger over the mixer had asked for taps on the bucket and the sack: a new
// player tapped it, saw the whisk twitch, and tapped on.
TEST_F(Mortar, MixerSaysToHoldWheneverItWaitsForTheFinger) {
  const auto saysToHold = [&] {
    return std::ranges::any_of(_house->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text == "Tap and hold"; });
  };
  Empty(*_bucket);
  Empty(*_sack);
  EXPECT_FALSE(saysToHold()) << "It is still on its way";
  ASSERT_TRUE(StepUntil([&] { return _mixer->AwaitsPress(); }));
  EXPECT_TRUE(saysToHold());

  Tap(kAnywhere);
  Step();
  EXPECT_TRUE(saysToHold()) << "A tap does not mix it";
  Press(kAnywhere);
  Step();
  EXPECT_FALSE(saysToHold());
  ASSERT_TRUE(StepUntil([&] { return _mixer->Progress() > 0.5F; }));
  Release();
  Step();
  EXPECT_TRUE(saysToHold()) << "Half mixed";

  Press(kAnywhere);
  ASSERT_TRUE(StepUntil([&] { return _mixer->IsCompleted(); }));
  Release();
  Step();
  EXPECT_FALSE(saysToHold());
}

using Fillings = HouseFixture;

TEST_F(Fillings, EachIngredientSpreadsOutOnItsOwnEventAndThenRises) {
  using enum TypeComponentSolution;
  struct Case {
    TypeComponentSolution type;
    std::string_view event;
    float progress, height, scale;
  };
  // Starts below any real level, so a level that never arrives cannot pass. The listener keeps the
  // last one it hears.
  float drained = -1;
  EventManager::StartListening(events::kChangeProgressWaterBack, *_runtime,
                               [&](const EventData& level) { drained = *level.Value<float>(); });
  // Water spreads over the first 0.25 of its progress, so 0.125 gives half the scale. The rest
  // lifts it: (0.625 - 0.25) / 0.75 is half of the full height 0.18, which is 0.09. Cement changes
  // over at 0.33, so 0.665 is half of its rise.
  for (const Case& fill : {Case{WATER, events::kChangeProgressWater, 0.125F, 0, 0.5F},
                           {WATER, events::kChangeProgressWater, 0.625F, 0.09F, 1},
                           {CEMENT, events::kChangeProgressCement, 0.165F, 0, 0.5F},
                           {CEMENT, events::kChangeProgressCement, 0.665F, 0.059F, 1},
                           {SOLUTION, events::kChangeProgressSolution, 0.625F, 0.1215F, 1}}) {
    SCOPED_TRACE(fill.event);
    Object& layer = Object::Create("Layer");
    layer.SetActive(false);
    // The type is set while the layer is off, so it is in place when the layer is switched on.
    layer.Add<ProgressAnimation>()._type = fill.type;
    layer.SetActive(true);
    // The events of the other ingredients come first, and the scale must still be one after them.
    // A layer that listened to the wrong event would have moved or shrunk.
    for (const std::string_view other :
         {events::kChangeProgressWater, events::kChangeProgressCement, events::kChangeProgressSolution}) {
      if (other != fill.event) EventManager::EmitEvent(other, 0.5F);
    }
    EXPECT_TRUE(Near(layer.LocalScale(), kOne));
    EventManager::EmitEvent(fill.event, fill.progress);
    EXPECT_TRUE(Near(layer.LocalPosition(), kUp * fill.height));
    EXPECT_TRUE(Near(layer.LocalScale(), Vec3(fill.scale)));
    layer.Destroy();
    Step();
  }
  EXPECT_FLOAT_EQ(drained, 0.375F);
}

class TapAndPour : public HouseFixture {
 protected:
  void SetUp() override {
    HouseFixture::SetUp();
    Object& yard = Object::Create("Yard");
    yard.SetActive(false);
    _set = scenes::AddTapAndPourSet(yard);
    yard.SetActive(true);
    Step();
  }

  void TapOn(const Component& tool) {
    // Aims 0.4 above the tool's origin to hit its body. The wait lets a tool that answers the tap
    // reach the trough.
    Tap(Vec2(Camera::Main()->WorldToScreenPoint(tool.GetObject().Position() + kUp * 0.4F)));
    StepSeconds(0.6F);
  }

  void Use(const Component& tool) {
    TapOn(tool);
    Press(kAnywhere);
    // Longer than the fifty held frames a filling takes, so the tool is used up when the finger
    // lifts.
    StepSeconds(1.5F);
    Release();
  }

  const Object& Layer(TypeComponentSolution type) const {
    // The enum value serves as the index, so the trough's list has to be in the order of the enum.
    // A missing entry throws instead of reading past the end.
    return _set.trough->_progressAnimations.at(static_cast<std::size_t>(type))->GetObject();
  }
  // Asking takes all the events, so a second question about the same stretch of time would be
  // answered with no.
  bool WasRaised(std::string_view event) { return std::ranges::count(TakeEvents(), event) > 0; }

  scenes::TapAndPourSet _set;
};

TEST_F(TapAndPour, OneToolPoursAtATimeAndFillsInFiftyHeldFrames) {
  const Vec3 sackPlace = _set.cement->GetObject().Position();
  TapOn(*_set.water);
  EXPECT_TRUE(Near(Layer(TypeComponentSolution::WATER).LocalScale(), kZero));
  // The water is already at the trough, so this tap must not fetch the sack; it counts as a held
  // frame for the water instead.
  TapOn(*_set.cement);
  EXPECT_TRUE(Near(_set.cement->GetObject().Position(), sackPlace));

  // That tap was the first held frame, and this press is the second.
  Press(kAnywhere);
  // One frame from the tap, one from the press and 47 here make 49, and the animation is still on.
  // The fiftieth ends it. The state asked for is shared by the tools, which is how one keeps the
  // others waiting.
  Step(47);
  EXPECT_TRUE(ClicableObjectToAnimation::ProcessAnimation());
  Step();
  EXPECT_FALSE(ClicableObjectToAnimation::ProcessAnimation());
  Release();
  EXPECT_TRUE(Near(Layer(TypeComponentSolution::WATER).LocalPosition(), kUp * 0.18F));
  EXPECT_TRUE(Near(Layer(TypeComponentSolution::CEMENT).LocalScale(), kZero));

  // The same tap that was refused before now brings the sack to its place, because the water has
  // finished.
  TapOn(*_set.cement);
  EXPECT_TRUE(WasRaised(events::kWaterFull));
  EXPECT_TRUE(Near(_set.cement->GetObject().Position(), _set.cement->_targetMove->Position()));
}

TEST_F(TapAndPour, MixerComesForBothIngredientsAndMixesOnlyAwayFromThePress) {
  Use(*_set.cement);
  Use(*_set.water);
  StepSeconds(0.6F);
  Press(kAnywhere);
  StepSeconds(1);
  EXPECT_TRUE(Near(Layer(TypeComponentSolution::SOLUTION).LocalScale(), kZero));

  // The whisk is held against the point where the finger went down: with no offset nothing mixes.
  // A drag of 200 pixels goes past its range, so it stops at the maximum distance to the right.
  MoveTo(kAnywhere + Vec2(200, 0));
  StepSeconds(1);
  EXPECT_TRUE(Near(_set.mixer->GetObject().Position(),
                   _set.mixer->_targetMove->Position() + kRight * _set.mixer->_maxDistanceMoveInBacket));
  // After one second of stirring the mix is not done. This also empties the record, so the next
  // check covers just the 1.5 s that follow.
  EXPECT_FALSE(WasRaised(events::kSolutionComplete));
  StepSeconds(1.5F);
  EXPECT_TRUE(WasRaised(events::kSolutionComplete));
  EXPECT_TRUE(Near(Layer(TypeComponentSolution::SOLUTION).LocalPosition(), kUp * 0.243F));
}

// A finger held still, or none at all, spins the whisk or leaves it be but stirs nothing, and after the first house no
// hint showed the drag: a player who held on waited with nothing happening.
TEST_F(TapAndPour, MixerThatGoesUnstirredForASecondAsksForTheDrag) {
  const auto asksToDrag = [&] {
    // The search starts from the trough's parent, so it also finds words that stand beside the
    // trough.
    return std::ranges::any_of(_set.trough->GetObject().Parent()->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text.starts_with("Drag"); });
  };
  Use(*_set.water);
  Use(*_set.cement);
  ASSERT_TRUE(StepUntil([&] { return _set.mixer->IsMixing(); }));
  Press(kAnywhere);
  StepSeconds(0.5F);
  EXPECT_FALSE(asksToDrag()) << "Not yet";
  // Half a second unstirred is too short and 1.5 s is enough. Once the drag has put the words
  // away, the wait has to run again from the start, this time with no finger down.
  StepSeconds(1);
  EXPECT_TRUE(asksToDrag());

  MoveTo(kAnywhere + Vec2(200, 0));
  Step(2);
  EXPECT_FALSE(asksToDrag());
  Release();
  StepSeconds(1.5F);
  EXPECT_TRUE(asksToDrag()) << "Left alone";
}

// Past the first house only the arrow showed over a tool at the trough, as it had before the tap, and a tap there pours
// only a sliver: a player waited by a raised sack.
TEST_F(TapAndPour, AToolAtTheTroughAsksToBeHeldWhileTheFingerIsUp) {
  const auto asksToHold = [&] {
    return std::ranges::any_of(_set.trough->GetObject().Parent()->FindAllInChildren<Label>(),
                               [](const Ref<Label>& label) { return label->_text == "Tap and hold"; });
  };
  StepSeconds(3);
  EXPECT_FALSE(asksToHold()) << "Before the tap";
  // Taps directly instead of using TapOn, whose built-in wait would skip the moment when the sack
  // is still on its way.
  Tap(Vec2(Camera::Main()->WorldToScreenPoint(_set.cement->GetObject().Position() + kUp * 0.4F)));
  Step(3);
  EXPECT_FALSE(asksToHold()) << "On its way";
  StepSeconds(0.6F);
  EXPECT_TRUE(asksToHold());
  Press(kAnywhere);
  Step(2);
  EXPECT_FALSE(asksToHold()) << "While it pours";
  StepSeconds(1.5F);
  Release();
  StepSeconds(1);
  EXPECT_FALSE(asksToHold()) << "Once it is full";
  TapOn(*_set.water);
  EXPECT_TRUE(asksToHold()) << "The other tool";
}

TEST_F(TapAndPour, ToolWithNowhereToGoVanishesWithoutCallingTheMixer) {
  // Without a place to go after pouring, the water is simply switched off. The sack still has its
  // target, yet the mixer must not be called, although both ingredients were used.
  _set.water->_targetPostRain = nullptr;
  Use(*_set.water);
  Use(*_set.cement);
  EXPECT_FALSE(_set.water->GetObject().IsActive());
  EXPECT_FALSE(_set.cement->GetObject().IsActive());
  EXPECT_FALSE(WasRaised(events::kStartAnimationMixer));
}

}  // namespace
}  // namespace test
