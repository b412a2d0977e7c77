/*
 * Drives the bar from bus events: a start event may move it to the tool, then empties and shows
 * it, and the change events, which share one handler, redraw or hide it.
 */
#include "game/ui/hud/progress_bar.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

namespace {

Color ColorAt(const std::vector<Color>& stops, float share) {
  // With three stops a share of 0.75 gives position 1.5, halfway between stops 1 and 2.
  const float position = Clamp01(share) * static_cast<float>(stops.size() - 1);
  const auto stop = static_cast<std::size_t>(position);
  // At a full share the next index would run past the end, so the last stop is blended with
  // itself.
  return Lerp(stops.at(stop), stops[std::min(stop + 1, stops.size() - 1)], position - static_cast<float>(stop));
}

}  // namespace

void ProgressBar::OnCreate() {
  EventManager::StartListening(events::kOnStartProgress, *this, &ProgressBar::OnStartProgress);
  for (const auto event :
       {events::kChangeProgressWater, events::kChangeProgressCement, events::kChangeProgressSolution}) {
    EventManager::StartListening(event, *this, &ProgressBar::OnChangeProgress);
  }
}

void ProgressBar::OnStart() {
  // Progress may begin before this runs; hiding the bar then would undo Restart.
  if (!_wasRestarted) GetObject().SetActive(false);
}

void ProgressBar::OnStartProgress(const EventData& tool) {
  if (const auto anchor = tool.As<IPointProgressBar>(); anchor && _placeOnObject) {
    CalculatePointPlaceOnScreenUI(*anchor->PointProgressBar());
  }
  Restart();
}

void ProgressBar::OnChangeProgress(const EventData& progress) {
  const auto* value = progress.Value<float>();
  if (value == nullptr) return;
  Redraw(*value);
  if (*value >= 1) GetObject().SetActive(false);
}

void ProgressBar::Restart() {
  _wasRestarted = true;
  Redraw(0);
  GetObject().SetActive(true);
}

void ProgressBar::Redraw(float normValue) {
  if (_simpleValue) {
    _fill->_fillAmount = normValue;
    return;
  }
  Vec3 scale = _maskFill->LocalScale();
  // The mask shrinks as work advances: at 0.25 it still covers 0.75 of the width.
  scale.x = Clamp01(1 - normValue);
  _maskFill->SetLocalScale(scale);
  _fill->_color = ColorAt(_gradient, normValue);
}

void ProgressBar::CalculatePointPlaceOnScreenUI(const Object& point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Widget& widget = GetObject().Get<Widget>();
  const Vec2 at(camera->WorldToScreenPoint(point.Position()));
  // Placed first, because the shift below is worked out from the bar's rectangle at this spot.
  widget.SetScreenPosition(at);
  // Over work at the top of the view the point lies under the counters; the bar comes down to where it is seen.
  widget.SetScreenPosition(at + FreeAreaOfShownShot().ShiftBringingIn(widget.ScreenRect()));
}

}  // namespace game
