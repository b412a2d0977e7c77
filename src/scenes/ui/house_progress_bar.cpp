#include "scenes/ui/house_progress_bar.h"

#include <initializer_list>
#include <memory>

#include "engine/ui/entrance.h"
#include "game/building/framework/build_phase.h"
#include "game/core/events/event_manager.h"
#include "game/ui/house_progress/progress_bar_model.h"
#include "game/ui/house_progress/progress_bar_view.h"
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
constexpr float kTrackLength = (SubPhaseHolder::FINISH_COORD - SubPhaseHolder::START_COORD) * kRowScale;
constexpr float kTrackHeight = 40;
constexpr float kMarkerSize = 68;

std::shared_ptr<const IconProvider> Icons() {
  using enum TypePhaseKey;
  auto icons = std::make_shared<IconProvider>();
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
  icons->CompletionSprite = Sprite::Icon("step_done");
  return icons;
}

/// Gives the picture; the disc is its parent.
Image& AddDisc(Object& parent, float size, const char* icon) {
  BoxStyle box = theme::kPillBox;
  box.borderWidth = 0;
  box.shadowOffset = {0, -size / 20};
  box.shadowBlur = size / 10;
  return AddIcon(AddBox(parent, Vec2(size), theme::kPaper, box).GetObject(), icon, size * 0.8F);
}

void BuildMarker(Object& root) {
  root.Add<Widget>().Pin(anchor::kCenter);
  root.Add<SubPhaseMarker>()._image = AddDisc(root, kMarkerSize / kRowScale, "sidewalk");
}

ProgressBarView& AddBar(Object& parent) {
  Object& track = AddBox(parent, {kTrackLength, kTrackHeight}, theme::kWell, theme::kPillBox).GetObject();
  track.SetName("House progress bar");
  KeepWorkBelow(WidgetOf(track));
  track.Add<Entrance>()._fromOffset = {0, theme::kHudHeight};
  auto& view = track.Add<ProgressBarView>();
  const float fillHeight = kTrackHeight - 2 * theme::kPillBox.borderWidth;
  view._barFillerImage = Pin(AddBox(track, {kTrackLength, fillHeight}, theme::kAccent, {}), anchor::kLeft).GetObject();
  AddDisc(Pin(AddWidget(track, "Finish"), anchor::kRight), kMarkerSize * 0.9F, "flag");
  return view;
}

SubPhaseHolder& AddRowOfSteps(Object& track) {
  Object& object = Pin(AddWidget(track, "Steps"), anchor::kLeft, {-SubPhaseHolder::START_COORD * kRowScale, 0});
  object.SetLocalScale(Vec3(kRowScale));
  auto& row = object.Add<SubPhaseHolder>();
  row._iconProvider = Icons();
  row._subPhaseMarkerPrefab = {"Step marker", BuildMarker};
  return row;
}

}  // namespace

Object& AddBuildingCurtain(Object& parent) {
  Object& curtain = AddPanel(parent, "While building");
  EventManager::StartListening(events::kLevelInitialized, curtain, [&curtain] { curtain.SetActive(true); });
  EventManager::StartListening(events::kLevelCompleted, curtain, [&curtain] { curtain.SetActive(false); });
  // The closing view has the screen to itself.
  EventManager::StartListening(events::kPhaseStarted, curtain, [&curtain](const EventData& phase) {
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
  model._progressBarView = AddBar(curtain);
  model._subPhaseHolder = AddRowOfSteps(model._progressBarView->GetObject());
}

}  // namespace scenes
