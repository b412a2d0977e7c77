/*
 * Feeds house and phase events to the progress bar of a running game and checks the markers, their
 * places and the fill it draws. Phase makes build phases on demand and keeps one for each key.
 * BeginHouse announces a list of them and comes before Start, which announces one phase and waits
 * for the fill to settle. The last test builds a row of stages by itself, without the events.
 */
#include <initializer_list>
#include <map>

#include <gmock/gmock.h>

#include "game/building/framework/build_phase.h"
#include "game/building/framework/building_manager.h"
#include "game/ui/house_progress/progress_bar_view.h"
#include "game/ui/house_progress/stage_rows.h"
#include "game/ui/house_progress/step_rows.h"
#include "panels_fixture.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace LevelProgressBar;
using enum TypePhaseKey;
using ProgressBarDev::ProgressBarView;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kDone = "step_done";

class HouseProgress : public PanelsFixture {
 protected:
  // A second call with the same key returns the same phase with its children kept, so a group can
  // be set up first and then named by key alone in BeginHouse. Passing children again would add
  // them twice.
  BuildPhase& Phase(TypePhaseKey key, std::initializer_list<TypePhaseKey> children = {}) {
    if (!_phases[key]) _phases[key] = Object::Create("Phase").Add<BuildPhase>();
    _phases[key]->_keyPhase = key;
    for (const TypePhaseKey child : children) _phases[key]->_nodes.emplace_back(Phase(child));
    return *_phases[key];
  }
  std::vector<Ref<BuildPhase>> Phases(std::initializer_list<TypePhaseKey> keys) {
    std::vector<Ref<BuildPhase>> phases;
    for (const TypePhaseKey key : keys) phases.emplace_back(Phase(key));
    return phases;
  }
  void BeginHouse(std::initializer_list<TypePhaseKey> keys) {
    EventManager::EmitEvent(events::kLevelInitialized, ProgressBarData{Phases(keys)});
  }
  /// And waits for the fill.
  void Start(TypePhaseKey key) {
    EventManager::EmitEvent(events::kPhaseStarted, Phase(key));
    StepSeconds(0.35F);
  }

  template <class Row>
  static std::vector<std::string> IconsOf(const Row& row) {
    std::vector<std::string> icons;
    for (const auto& marker : row.Markers()) icons.push_back(marker->_image->_sprite.icon);
    return icons;
  }
  template <class Row>
  static std::vector<float> PlacesOf(const Row& row) {
    std::vector<float> places;
    for (const auto& marker : row.Markers()) places.push_back(marker->GetObject().LocalPosition().x);
    return places;
  }
  static std::vector<std::string> Icons() { return IconsOf(The<SubPhaseHolder>()); }
  static float Fill() { return The<ProgressBarView>()._barFillerImage->LocalScale().x; }
  static bool IsShown() { return The<ProgressBarView>().IsLive(); }

  std::map<TypePhaseKey, Ref<BuildPhase>> _phases;
};

TEST_F(HouseProgress, TicksOffAStageAndThenChangesToTheLatestStepOfTheNext) {
  BeginHouse(
      {SIDE_WALK, FOUDATION, FLOOR_HOUSE, MIXING_SOLUTION, WALL_1, WALL_ANIMATION_1, WALL_2, ROOF_BEAM, ROOF_PLANKS});
  Start(FOUDATION);
  EXPECT_THAT(Icons(), ElementsAre(kDone, "foundation", "floor"));
  EXPECT_THAT(PlacesOf(The<SubPhaseHolder>()), ElementsAre(13, 85, 157));
  // One of three steps is finished when the second starts; the phase in progress does not count.
  EXPECT_FLOAT_EQ(Fill(), 1.0F / 3);
  Start(FLOOR_HOUSE);

  // Mixing opens the wall stage, yet the old row stays up fully ticked. WALL_1 starts during that
  // pause, so the new row appears at its place, 1 of 3, rather than at mixing's. The wall
  // animation gets no marker.
  Start(MIXING_SOLUTION);
  EXPECT_THAT(Icons(), ElementsAre(kDone, kDone, kDone));
  EXPECT_EQ(Fill(), 1);
  Start(WALL_1);
  EXPECT_THAT(Icons(), ElementsAre(kDone, kDone, kDone));
  EXPECT_LT(Fill(), 0.5F);
  StepSeconds(0.5F);
  EXPECT_THAT(Icons(), ElementsAre(kDone, "wall", "wall"));
  EXPECT_FLOAT_EQ(Fill(), 1.0F / 3);
}

TEST_F(HouseProgress, GroupsGiveTheirChildrenAndHostsAndStrangersLeaveTheRowAlone) {
  // The two beam children give one marker between them, so the row is beams, planks, sheets, bench
  // and paint, and planks as the current step gives 1 of 5, or 0.2. Starting a group's own key or
  // a phase outside the house must leave that untouched.
  Phase(ROOF_BEAM, {ROOF_BEAM_FIRST, ROOF_BEAM_LAST});
  Phase(ROOF_METAL_SHEETS_PROGRESS, {ROOF_METAL_SHEETS, BENCH});
  BeginHouse({SIDE_WALK, ROOF_BEAM, ROOF_PLANKS, ROOF_METAL_SHEETS_PROGRESS, ROOF_PAINT});
  Start(ROOF_PLANKS);
  const auto row = ElementsAre(kDone, "wood", "roof", "bench", "paint");
  EXPECT_THAT(Icons(), row);

  for (const TypePhaseKey key : {ROOF_BEAM, ROOF_METAL_SHEETS_PROGRESS, FINAL_VIEW, FENCE}) {
    Start(key);
    EXPECT_THAT(Icons(), row) << PhaseKeyName(key);
    EXPECT_FLOAT_EQ(Fill(), 0.2F);
  }
}

TEST_F(HouseProgress, ShowsAnEmptyRowWhereThereIsNothingToDraw) {
  The<SubPhaseHolder>().UpdateMarkers({3, 1});
  EXPECT_THAT(Icons(), IsEmpty());

  BeginHouse({ANIMATION_SCALE, WINDOW_BOLTS_1, GRASS, FENCE});
  for (const TypePhaseKey key : {ANIMATION_SCALE, WINDOW_BOLTS_1}) {
    // Starting the grass first fills the row, so the emptiness after the next start is the work of
    // that key.
    Start(GRASS);
    ASSERT_THAT(Icons(), ElementsAre("grass", "fence"));
    Start(key);
    EXPECT_THAT(Icons(), IsEmpty());
    EXPECT_EQ(Fill(), 0);
  }
}

TEST_F(HouseProgress, IsSeenOnlyWhileAHouseIsBuiltAndTheSettingAllows) {
  for (const bool enabled : {false, true}) {
    RelaunchWith(enabled ? R"({"progress_bar_enable": true})" : R"({"progress_bar_enable": false})");
    for (int house = 0; house < 2; ++house) {
      EXPECT_FALSE(IsShown());
      Click(StartButton());
      Step(4);
      EXPECT_EQ(IsShown(), enabled);
      // The row is filled even with the setting off; just the view is hidden.
      EXPECT_THAT(Icons(), testing::Not(IsEmpty()));
      PlayPlot();
    }
  }
}

TEST_F(HouseProgress, TheRowOfStagesEndsAtTheFirstOfNoKindAndEnlargesTheCurrentOne) {
  auto& row = Object::Create("Stages").Add<ProgressBarDev::PhaseHolder>();
  row._iconProvider = std::make_shared<IconProvider>(
      IconProvider{.PhaseIcons = {{PhaseType::Tiles, Sprite::Icon("floor")}, {PhaseType::Walls, Sprite::Icon("wall")}},
                   .CompletionSprite = Sprite::Icon(kDone)});
  row._markerPrefab = {"Marker", [](Object& root) { root.Add<Marker>()._image = root.Add<Image>(); }};

  // The two walls share one stage. The animation has no icon in this provider, so it ends the row
  // after three markers, and the grass behind it gets none.
  row.CreateMarkers(PhaseSorter().Sort(Phases({SIDE_WALK, WALL_1, WALL_2, ROOF_PAINT, ANIMATION_SCALE, GRASS})));
  row.SetMarkerAsCurrent(1);
  EXPECT_THAT(IconsOf(row), ElementsAre(kDone, "wall", "floor"));
  EXPECT_THAT(PlacesOf(row), ElementsAre(50, 121, 192));
  EXPECT_EQ(row.Markers()[1]->GetObject().LocalScale().x, 1);
  EXPECT_EQ(row.Markers()[2]->GetObject().LocalScale().x, 0.6F);
}

}  // namespace
}  // namespace test
