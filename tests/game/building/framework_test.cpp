/*
 * Checks the order in which build phases start, nest, finish and are stored, and what a house does
 * when it is opened again with flags already saved. The fixture turns the start and end events
 * into a short story of plus and minus marks, which the tests compare with the expected sequence.
 * Phases and their children are set up first, StartHouse then picks the first one to run, and
 * completing a phase by hand moves the house on. Stored values live in the preferences under keys
 * that begin with the plot's name, such as LAND_1WALL_1. The later tests cover the savers for
 * flags, interior choices and looks on their own.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/preference_store.h"
#include "game/building/framework/building_manager.h"
#include "game/building/framework/interior_data_save.h"
#include "game/building/framework/save_manager.h"
#include "game/building/framework/saver_phase.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/looks/land.h"
#include "game/core/looks/look_appliers.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"
#include "support/house_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using enum TypePhaseKey;
using enum BuildPhase::TypeCompleteBuildPhase;

class Phases : public HouseFixture {
 protected:
  void OnLaunch() override {
    HouseFixture::OnLaunch();
    // The mark is captured by value because the handlers run long after this loop has ended.
    for (const auto& [event, mark] : {std::pair{events::kPhaseStarted, "+"}, {events::kPhaseEnded, "-"}}) {
      EventManager::StartListening(event, *_runtime, [this, mark](const EventData& phase) {
        _story.push_back(mark + phase.As<BuildPhase>()->GetObject().Name());
      });
    }
  }

  // The child completes on its own account and is appended to the host's nodes, whose order is the
  // order in which children run. Tests add children before the house starts.
  static BuildPhase& AddChild(BuildPhase& host, const char* name) {
    auto& child = host.GetObject().AddChild(name).Add<BuildPhase>();
    child._typeComplete = ONLY_SELF;
    host._nodes.emplace_back(child);
    return child;
  }
  // Hands over the story and empties it, so each expectation covers only what happened since the
  // previous call.
  std::vector<std::string> Story() { return std::exchange(_story, {}); }

  std::vector<std::string> _story;
};

TEST_F(Phases, AChildStartsBeforeItsHostAndTheNextPhaseInsideTheLastChildsEnd) {
  BuildPhase& host = AddPhase(FOUDATION, true);
  host._typeComplete = ONLY_CHILD;
  BuildPhase& first = AddChild(host, "first");
  BuildPhase& second = AddChild(host, "second");
  BuildPhase& wall = AddPhase(WALL_1);
  StartHouse();
  // The host starts its first child while still inside its own start and announces itself
  // afterwards, so the child's mark comes first.
  EXPECT_THAT(Story(), ElementsAre("+first", "+FOUDATION"));
  EXPECT_EQ(Saves::CurrentPhase().Value(), "FOUDATION");

  first.DebugComplete();
  second.DebugComplete();
  // Ending the second child completes the host, and the host's end starts the next phase, all
  // within the one call. No frame has to pass between them.
  EXPECT_THAT(Story(), ElementsAre("-first", "+second", "-second", "-FOUDATION", "+WALL_1"));
  EXPECT_EQ(Preferences().GetInt("LAND_1FOUDATION"), 1);

  // Drops the events gathered so far, so that only those of the last phase and of the house's end
  // remain to be compared.
  TakeEvents();
  wall.DebugComplete();
  EXPECT_THAT(TakeEvents(), ElementsAre(events::kPhaseEnded, events::kOnEndBuildManager));
}

TEST_F(Phases, AFullPhaseNeedsItselfAndItsChildrenAndThenWaitsUnderTheThumbsUp) {
  BuildPhase& host = AddPhase(MIXING_SOLUTION, true);
  host._typeComplete = FULL;
  host._showPopup = true;
  BuildPhase& child = AddChild(host, "child");
  StartHouse();
  // Completing the host itself is not enough for a FULL phase while a child is still open, so no
  // flag may be written yet.
  host.ForceComplete();
  EXPECT_FALSE(Preferences().HasKey("LAND_1MIXING_SOLUTION"));

  child.DebugComplete();
  // The flag is written only after the thumbs-up, which this step and the next one bracket between
  // 1.1 and 1.2 seconds.
  StepSeconds(1.1F);
  EXPECT_FALSE(Preferences().HasKey("LAND_1MIXING_SOLUTION"));
  StepSeconds(0.1F);
  EXPECT_TRUE(Preferences().HasKey("LAND_1MIXING_SOLUTION"));
}

TEST_F(Phases, AHouseResumesAtTheFirstPhaseWithoutAFlagAndSkipsLaterOnesThatHaveOne) {
  // WALL_1 is finished and only shows its look. WALL_2 holds 2, which does not count as finished,
  // so the house resumes there. WALL_3 is skipped once WALL_2 ends. WALL_4 is flagged on another
  // plot and therefore still has to be built.
  Preferences().SetInt("LAND_1WALL_1", 1);
  Preferences().SetInt("LAND_1WALL_2", 2);
  Preferences().SetInt("LAND_1WALL_3", 1);
  Preferences().SetInt("LAND_2WALL_4", 1);
  Object& finished = _house->AddChild("Finished wall");
  finished.SetActive(false);
  AddPhase(WALL_1, true).GetObject().Add<SwitcherObject>()._objectsToEnable = {finished};
  BuildPhase& second = AddPhase(WALL_2, true);
  AddPhase(WALL_3, true);
  AddPhase(WALL_4, true);
  StartHouse();
  EXPECT_TRUE(finished.IsActive());
  second.DebugComplete();
  EXPECT_THAT(Story(), ElementsAre("+WALL_2", "-WALL_2", "+WALL_4"));
}

TEST_F(Phases, AHouseThatIsStoredWholeEndsOnItsFirstFrame) {
  Preferences().SetInt("LAND_1WALL_1", 1);
  AddPhase(WALL_1, true);
  StartHouse();
  Step(3);
  // No phase event appears between the two: with nothing left to build, the house goes straight
  // from initialised to ended.
  EXPECT_THAT(TakeEvents(), ElementsAre(events::kLevelInitialized, events::kOnEndBuildManager));
}

TEST_F(Phases, TheNextPhaseFollowsTheFinishedOneOrIsTheFirstStillToBuild) {
  BuildPhase& a = AddPhase(WALL_1);
  BuildPhase& b = AddPhase(WALL_2);
  BuildPhase& c = AddPhase(WALL_3);
  BuildPhase& outsider = AddPhase(WALL_4);
  const std::vector<Ref<BuildPhase>> list{a, b, c};
  const auto after = [&](BuildPhase* finished) { return BuildingManager::GetNextItemPhase(Ref(finished), list).Get(); };

  c.ForceComplete();
  // The follower of b is c, which is complete, so the search falls back to the first phase in the
  // list still to build, a.
  EXPECT_EQ(after(&b), &a);
  a.ForceComplete();
  // With no finished phase to follow, the head of the list is returned even though it is already
  // complete. A phase outside the list, by contrast, gets the first incomplete one, b.
  EXPECT_EQ(after(nullptr), &a);
  EXPECT_EQ(after(&outsider), &b);
  b.ForceComplete();
  EXPECT_EQ(after(&a), nullptr);
  EXPECT_EQ(BuildingManager::GetNextItemPhase(nullptr, {}).Get(), nullptr);
}

TEST_F(Phases, AStepWithNoChildrenToWaitForEndsInsideItsOwnStartAndIsSkippedAtTheTop) {
  LevelProgressBar::ProgressBarData initialized;
  EventManager::StartListening(events::kLevelInitialized, *_runtime, [&](const EventData& data) {
    // Copies the data out of the event, since it is examined after the handler has returned.
    initialized = *data.Value<LevelProgressBar::ProgressBarData>();
  });
  BuildPhase& skipped = AddPhase(SIDE_WALK);
  skipped._typeComplete = ONLY_CHILD;
  BuildPhase& host = AddPhase(FOUDATION);
  host._typeComplete = ONLY_CHILD;
  BuildPhase& empty = AddChild(host, "empty");
  empty._typeComplete = ONLY_CHILD;
  empty.GetObject().Add<SaverPhase>()._key = "EMPTY_STEP";
  AddChild(host, "second");
  StartHouse();

  // The announced list still holds the childless top-level phase, while the manager's own list no
  // longer does. Code that reads one cannot assume it matches the other.
  EXPECT_THAT(initialized.Phases, ElementsAre(Ref<BuildPhase>(skipped), Ref<BuildPhase>(host)));
  EXPECT_THAT(_manager->Phases(), ElementsAre(Ref<BuildPhase>(host)));
  // The empty step ends inside its own start, which already starts its sibling, so its end is told
  // before its beginning. Handlers must not rely on a start coming first.
  EXPECT_THAT(Story(), ElementsAre("-empty", "+second", "+empty", "+FOUDATION"));
  EXPECT_EQ(Preferences().GetInt("LAND_1EMPTY_STEP"), 1);
  EXPECT_EQ(Saves::CurrentPhase().Value(), "FOUDATION");
}

TEST_F(Phases, TheDevelopersNextPhaseRestartsTheFirstPhaseAndLaterRunsTheNextBesideIt) {
  BuildPhase& first = AddPhase(WALL_1);
  AddPhase(WALL_2);
  AddPhase(WALL_3);
  StartHouse();
  EventManager::EmitEvent(events::kClickNextPhase);
  // Nothing has finished yet, so the click starts the first phase a second time instead of moving
  // on.
  EXPECT_THAT(Story(), ElementsAre("+WALL_1", "+WALL_1"));

  TakeEvents();
  first.DebugComplete();
  // WALL_1 was started twice, and its single end now starts WALL_2 twice.
  EXPECT_THAT(Story(), ElementsAre("-WALL_1", "+WALL_2", "+WALL_2"));
  EXPECT_EQ(std::ranges::count(TakeEvents(), events::kPreInitNextBuildPhase), 2);
  EventManager::EmitEvent(events::kClickNextPhase);
  // WALL_3 starts without a minus mark for WALL_2, so the click neither ends nor stores the phase
  // that is running.
  EXPECT_THAT(Story(), ElementsAre("+WALL_3"));
  EXPECT_FALSE(Preferences().HasKey("LAND_1WALL_2"));
}

TEST_F(Phases, TheThumbsUpForgetsThePickedColourAndIsCalledOffWithItsObject) {
  Preferences().SetString(BuildPhase::SelectedColor, R"({"r":1,"g":0,"b":0,"a":1})");
  BuildPhase& host = AddPhase(ROOF_PAINT);
  host._typeComplete = ONLY_CHILD;
  host._showPopup = true;
  BuildPhase& child = AddChild(host, "child");
  StartHouse();
  child.DebugComplete();
  // The colour is gone as soon as the thumbs-up begins, not when it is over.
  EXPECT_FALSE(Preferences().HasKey(BuildPhase::SelectedColor));

  // Switching the object off during the wait cancels it, and switching it on again does not resume
  // it: the host gets no minus mark and the house does not end.
  host.GetObject().SetActive(false);
  StepSeconds(2);
  host.GetObject().SetActive(true);
  StepSeconds(2);
  EXPECT_THAT(Story(), ElementsAre("+child", "+ROOF_PAINT", "-child"));
  EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains(events::kOnEndBuildManager)));
}

TEST(PhaseKeys, RemoteNamesAreLowerCaseButForFour) {
  // These spellings are fixed expectations. ROOF_BEAM_MIDDLE becomes bead and
  // HOUSE_EXTERIOR_WINDOW gains an s, so lower-casing the enumerator would break them. A value of
  // 50 gives an empty name.
  for (const auto& [key, name] : {std::pair{EMPTY, ""},
                                  {FOUDATION, "foundation"},
                                  {ROOF_BEAM_MIDDLE, "roof_bead_middle"},
                                  {HOUSE_EXTERIOR_WINDOW, "house_exterior_windows"},
                                  {WINDOW_DUST_2, "window_dust_2"},
                                  {static_cast<TypePhaseKey>(50), ""}}) {
    EXPECT_EQ(TypePhaseKeyConverter::ToString(key), name);
  }
}

TEST_F(Phases, AFlagShowsTheFinishedLookOnlyOnItsFirstReadingAndOnlyWhenItIsOne) {
  Object& finished = _house->AddChild("Finished");
  Object& unfinished = _house->AddChild("Unfinished");
  Object& step = _house->AddChild("Step");
  auto& switcher = step.Add<SwitcherObject>();
  switcher._objectsToEnable = {finished};
  switcher._objectsToDisable = {unfinished};
  auto& saver = step.Add<SaverPhase>();
  saver._key = "STEP";
  finished.SetActive(false);
  StartHouse();

  // Any value other than 1 reads as unfinished and leaves both objects as they were.
  Preferences().SetInt("LAND_1STEP", 2);
  EXPECT_FALSE(saver.Load());
  EXPECT_FALSE(finished.IsActiveSelf());
  saver.Save();
  EXPECT_TRUE(saver.Load());
  EXPECT_TRUE(finished.IsActiveSelf());
  EXPECT_FALSE(unfinished.IsActiveSelf());
  // The look is undone by hand to show that a second successful reading reports the flag but does
  // not switch the objects again.
  finished.SetActive(false);
  EXPECT_TRUE(saver.Load());
  EXPECT_FALSE(finished.IsActiveSelf());

  saver.SetEnabled(false);
  saver.SetForceCompletedPhase();
  EXPECT_TRUE(unfinished.IsActiveSelf());
  saver.DeleteSave();
  EXPECT_FALSE(saver.Load());
}

TEST_F(Phases, AFlagIsDeletedFromTheStoreEvenIfThisRunNeverMetItAndAnEmptyKeyIsLogged) {
  // Written straight to the store, with no saver for that key, so the deletion cannot depend on an
  // earlier load.
  Preferences().SetInt("LAND_9WALL_1", 1);
  SaveManager::DeletePhase("LAND_9WALL_1");
  EXPECT_FALSE(Preferences().HasKey("LAND_9WALL_1"));

  Object& step = _house->AddChild("Nameless");
  auto& saver = step.Add<SaverPhase>();
  StartHouse();
  saver.Save();
  // An empty key is still stored, leaving the plot's prefix alone as the key; the error is logged
  // in addition.
  EXPECT_EQ(Preferences().GetInt("LAND_1"), 1);
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(testing::HasSubstr(fmt::format("key saver phase is empty: Nameless   {}", step.InstanceId()))));
}

TEST_F(Phases, TheFirstInteriorChoiceStandsUntilTheHouseEnds) {
  ItemSelectObject sofa;
  sofa._itemId = "sofa_red";
  const auto choices = InteriorDataSave::Instance();
  choices->dataContainer.itemSelectObjects = {sofa};
  choices->SaveData("corner", "sofa_red");
  // A second choice for the same corner is ignored, as the stored text below still names the red
  // sofa.
  choices->SaveData("corner", "sofa_blue");
  EXPECT_EQ(Saves::InteriorDataSave().Value(),
            R"({"InteriorDataElementsList":[{"SelectId":"corner","ItemID":"sofa_red"}]})");
  // Load looks the stored item id up in the container and returns the very object placed there,
  // not a copy.
  EXPECT_EQ(choices->Load("corner").Get(), &sofa);

  EventManager::EmitEvent(events::kOnEndBuildManager);
  EXPECT_FALSE(choices->Load("corner"));
  // Text that cannot be parsed gives an empty result and one logged error instead of a failure.
  Saves::InteriorDataSave().SetValue("{oops");
  EXPECT_FALSE(choices->Load("corner"));
  EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Phases, AStoredLookReplacesTheDefaultOnItsOwnPlotAndAnUnknownOneLeavesIt) {
  // The mesh is empty because only its identity matters: the tests compare pointers to see whose
  // look is shown.
  const MeshPtr mesh = ShareMesh({});
  const ObjectTemplate fancy("fancy", [mesh](Object& root) { ShowMesh(root, mesh); });
  Object::Create("Config").Add<GameConfig>()._prefObjectsSaver = {fancy};
  _house->Get<Land>().SavePref("CHOSEN", fancy);
  Preferences().SetString("LAND_1FORGOTTEN", "no such look");
  // This key lacks the plot's prefix, so a loader asking for UNSCOPED on this plot does not find
  // it.
  Preferences().SetString("UNSCOPED", "fancy");

  const auto shownAfterLoading = [&](const char* saveId) {
    Object& door = _house->AddChild("Door");
    door.Add<ConsumerLoad>()._idSave = saveId;
    door.AddChild("Default").Add<MeshRenderer>();
    Object& wall = _house->AddChild("Wall");
    // The wall is kept inactive until its save id and meshes are set, so the applier wakes with
    // both in place.
    wall.SetActive(false);
    auto& applier = wall.Add<WallConsumerLoad>();
    applier._idSave = saveId;
    applier._meshes = {wall.Add<MeshRenderer>()};
    wall.SetActive(true);
    StartHouse();
    return std::vector{door.FindInChildren<MeshRenderer>()->SharedMesh(), applier._meshes[0]->SharedMesh()};
  };
  EXPECT_THAT(shownAfterLoading("CHOSEN"), ElementsAre(mesh, mesh));
  // The default renderers were given no mesh, so a null pointer means that the default was left
  // alone.
  EXPECT_THAT(shownAfterLoading("FORGOTTEN"), ElementsAre(nullptr, nullptr));
  EXPECT_THAT(shownAfterLoading("UNSCOPED"), ElementsAre(nullptr, nullptr));
  EXPECT_EQ(_house->Get<Land>().LoadColorRoof(), Color{});
}

}  // namespace
}  // namespace test
