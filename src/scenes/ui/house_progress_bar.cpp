/*
 * Builds the bar that shows how far the house has come: a track with a filler and a flag at its
 * end, the markers of the steps on it and, for developers, a row of stages underneath. One
 * ProgressBarModel is given the bar and both rows. These hang on a curtain that building events
 * open and close, while the model stays on the holder outside it. The rows place their markers in
 * units of their own, which `kRowScale` turns into canvas units.
 */
#include "scenes/ui/house_progress_bar.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/ui/entrance.h"
#include "game/building/framework/build_phase.h"
#include "game/building/framework/building_manager.h"
#include "game/core/events/event_manager.h"
#include "game/ui/devtools/console_buttons.h"
#include "game/ui/house_progress/progress_bar_model.h"
#include "game/ui/house_progress/progress_bar_view.h"
#include "game/ui/house_progress/stage_rows.h"
#include "game/ui/house_progress/step_rows.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace LevelProgressBar;
using namespace ProgressBarDev;

namespace {

/// Canvas units to one of the units in which the row places its markers.
constexpr float kRowScale = 2.15F;
// Taken from the row's own end points, so that its first and last places fall on the ends of the
// track. A span of 300 row units would give 300 * 2.15 = 645.
constexpr float kTrackLength = (SubPhaseHolder::FINISH_COORD - SubPhaseHolder::START_COORD) * kRowScale;
constexpr float kTrackHeight = 40;
constexpr float kMarkerSize = 68;

// Each call makes a new set, and the row that asks for it shares ownership. A step or stage that
// is missing from the lists has no entry, so a new kind of phase needs a line here.
std::shared_ptr<const IconProvider> Icons() {
  using enum TypePhaseKey;
  auto icons = std::make_shared<IconProvider>();
  // Files one entry for each step, so several steps can share a picture: the four walls give four
  // entries with the same icon.
  const auto draw = [&icons](const char* icon, std::initializer_list<TypePhaseKey> steps) {
    for (const TypePhaseKey step : steps) icons->SubPhaseIcons.push_back({step, Sprite::Icon(icon)});
  };
  draw("sidewalk", {SIDE_WALK});
  draw("foundation", {FOUDATION});
  draw("floor", {FLOOR_HOUSE, NEXT_FLOOR_COVERING});
  draw("mortar", {MIXING_SOLUTION});
  draw("wall", {WALL_1, WALL_2, WALL_3, WALL_4});
  draw("balcony", {BALCONY});
  draw("beam", {NEXT_FLOOR_BEAM, ROOF_BEAM_LAST});
  draw("wood", {ROOF_PLANKS});
  draw("roof", {ROOF_METAL_SHEETS});
  draw("paint", {ROOF_PAINT});
  draw("house", {ANIMATION_SCALE, FINAL_VIEW});
  draw("sofa", {INTERIOR_GROUP, INTERIOR_GROUP_LAST});
  draw("window", {HOUSE_EXTERIOR_WINDOW, DESTRUCTION_WINDOWS_1, DESTRUCTION_WINDOWS_2});
  draw("dust", {WINDOW_DUST_1, WINDOW_DUST_2});
  draw("door", {HOUSE_EXTERIOR_DOOR});
  draw("dog_house", {DOG_HOUSE_LAST});
  draw("bench", {BENCH});
  draw("nail", {BENCH_NAILS});
  draw("tree", {TREE_1, TREE_2});
  draw("grass", {GRASS});
  draw("fence", {FENCE});
  draw("demolition", {DESTRUCTION_HOUSE_1});
  using enum PhaseType;
  for (const auto& [stage, icon] : {std::pair(Tiles, "floor"),
                                    {Walls, "wall"},
                                    {NextFloor, "beam"},
                                    {Roof, "roof"},
                                    {Interior, "sofa"},
                                    {Exterior, "window"},
                                    {Destruction, "demolition"}}) {
    icons->PhaseIcons.push_back({stage, Sprite::Icon(icon)});
  }
  icons->CompletionSprite = Sprite::Icon("step_done");
  return icons;
}

/// Gives the picture; the disc is its parent.
Image& AddDisc(Object& parent, float size, const char* icon) {
  BoxStyle box = theme::kPillBox;
  box.borderWidth = 0;
  // Shadow and picture follow the size, so discs of different sizes look alike. A disc of 68 has
  // its shadow 3.4 lower with a blur of 6.8, and a picture of 54.4.
  box.shadowOffset = {0, -size / 20};
  box.shadowBlur = size / 10;
  return AddIcon(AddBox(parent, Vec2(size), theme::kPaper, box).GetObject(), icon, size * 0.8F);
}

void BuildMarker(Object& root) {
  root.Add<Widget>().Pin(anchor::kCenter);
  // The row enlarges its children, so the size is divided first: 68 / 2.15 is about 31.6 row
  // units, which come out as 68 on the canvas. The sidewalk is only a first picture; the marker
  // holds the image to change it.
  root.Add<SubPhaseMarker>()._image = AddDisc(root, kMarkerSize / kRowScale, "sidewalk");
}

ProgressBarView& AddBar(Object& parent) {
  Object& track = AddBox(parent, {kTrackLength, kTrackHeight}, theme::kWell, theme::kPillBox).GetObject();
  track.SetName("House progress bar");
  // Counts even while the curtain hides the bar, so the view does not shift when it appears.
  KeepWorkBelow(WidgetOf(track));
  track.Add<Entrance>()._fromOffset = {0, theme::kHudHeight};
  auto& view = track.Add<ProgressBarView>();
  // Leaves out the border above and below, so the filler lies inside the rim: a border of 4 would
  // leave 40 - 8 = 32.
  const float fillHeight = kTrackHeight - 2 * theme::kPillBox.borderWidth;
  // Held by its left end, so that a filler of any width starts where the track does.
  view._barFillerImage = Pin(AddBox(track, {kTrackLength, fillHeight}, theme::kAccent, {}), anchor::kLeft).GetObject();
  AddDisc(Pin(AddWidget(track, "Finish"), anchor::kRight), kMarkerSize * 0.9F, "flag");
  return view;
}

void BuildStageMarker(Object& root) {
  root.Add<Widget>().Pin(anchor::kCenter);
  // Divided by the row's scale for the same reason as the step marker, since the row of stages is
  // enlarged too.
  root.Add<Marker>()._image = AddDisc(root, kMarkerSize / kRowScale, "house");
}

/// Keeps the developers' row of stages on the house being built: the bar's own stages, with the one at work large.
class StageRowFeed : public Component {
 public:
  // Set by the scene.
  Ref<ProgressBarModel> _model;
  Ref<PhaseHolder> _row;

 private:
  // `_model` and `_row` are set after the component has been added. That works because the
  // listeners read them only when a phase starts.
  void OnCreate() override {
    // A new house has other stages, so the next phase to start has to make the markers afresh.
    EventManager::StartListening(events::kLevelInitialized, *this, [this] { _shown = false; });
    EventManager::StartListening(events::kPhaseStarted, *this, [this](const EventData& phase) {
      // The exchange sets the flag and gives its old value: the first phase of a level makes the
      // markers, and later ones leave them standing.
      if (!std::exchange(_shown, true)) _row->CreateMarkers(_model->Stages());
      const Ref<BuildPhase> started = phase.As<BuildPhase>();
      for (const PhaseData& stage : _model->Stages()) {
        // A stage is at work if the phase that has just started is among its steps. A phase that
        // belongs to no stage leaves the marking as it was.
        if (std::ranges::any_of(stage.SubPhases(),
                                [&](const SubPhaseData& step) { return step.BuildPhase == started; }))
          _row->SetMarkerAsCurrent(stage.ID);
      }
    });
  }

  bool _shown = false;
};

/// Under the bar, one marker for each stage of the house, for developers' eyes only.
PhaseHolder& AddRowOfStages(ProgressBarModel& model, Object& track) {
  constexpr float kBelow = -kMarkerSize;
  // Shifted like the row of steps, but from this row's own starting point, and one marker's height
  // lower so that the two rows do not overlap.
  Object& object = Pin(AddWidget(track, "Stages"), anchor::kLeft, {-MarksHolder::START_COORD * kRowScale, kBelow});
  object.SetLocalScale(Vec3(kRowScale));
  object.Add<DisablerNonDebug>();
  object.Add<PhaseMarkerHolderView>();
  auto& row = object.Add<PhaseHolder>();
  row._iconProvider = Icons();
  row._markerPrefab = {"Stage marker", BuildStageMarker};
  // The feed goes on the model's object, outside the curtain, so it can follow the phases while
  // the row is hidden.
  auto& feed = model.GetObject().Add<StageRowFeed>();
  feed._model = model;
  feed._row = row;
  return row;
}

SubPhaseHolder& AddRowOfSteps(Object& track) {
  // Moves the row's zero so that its starting point falls on the track's left end. With a start of
  // -100 the shift is 215, and a marker at -100 lands at 215 - 100 * 2.15 = 0.
  Object& object = Pin(AddWidget(track, "Steps"), anchor::kLeft, {-SubPhaseHolder::START_COORD * kRowScale, 0});
  object.SetLocalScale(Vec3(kRowScale));
  auto& row = object.Add<SubPhaseHolder>();
  row._iconProvider = Icons();
  row._subPhaseMarkerPrefab = {"Step marker", BuildMarker};
  return row;
}

}  // namespace

// Gives a panel whose children show only while a house is being built. It changes only on events,
// so a caller that wants it closed before the first level must switch it off, as the resource
// counter's does.
Object& AddBuildingCurtain(Object& parent) {
  Object& curtain = AddPanel(parent, "While building");
  EventManager::StartListening(events::kLevelInitialized, curtain, [&curtain] { curtain.SetActive(true); });
  EventManager::StartListening(events::kLevelCompleted, curtain, [&curtain] { curtain.SetActive(false); });
  // The closing view has the screen to itself.
  EventManager::StartListening(events::kPhaseStarted, curtain, [&curtain](const EventData& phase) {
    // Once closed here, it stays closed through the end of the level and opens again when the next
    // one is initialized.
    if (phase.As<BuildPhase>()->KeyPhase() == TypePhaseKey::FINAL_VIEW) curtain.SetActive(false);
  });
  return curtain;
}

void AddHouseProgressBar(Object& safeArea) {
  // The coin counter is wider than the settings button: this leaves it room on a phone, and is the middle of a monitor.
  constexpr Vec2 kAnchor{0.47F, 1};
  constexpr Vec2 kOffset{108, -theme::kTouchSize / 2};
  Object& holder = Pin(AddWidget(safeArea, "House progress"), kAnchor, kOffset);

  // The model never hides its bar again, so this curtain keeps it off the map.
  Object& curtain = AddBuildingCurtain(holder);

  auto& model = holder.Add<ProgressBarModel>();
  // The bar comes first because both rows are pinned to its track and move with it.
  model._progressBarView = AddBar(curtain);
  model._subPhaseHolder = AddRowOfSteps(model._progressBarView->GetObject());
  model._phaseHolder = AddRowOfStages(model, model._progressBarView->GetObject());
}

}  // namespace scenes
