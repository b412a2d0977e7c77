/*
 * Moves a child along one axis of its window, by finger while held and by leftover speed
 * afterwards. A press clears the speed, a drag feeds both the speed and Scroll, and the update
 * goes on gliding once released. Scroll limits every movement, and the update then refreshes the
 * markers at the ends.
 */
#include "engine/ui/scroll_strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/ui/placement.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kSpeedSmoothing = 0.5F;
constexpr float kGlideKeptPerFrame = 0.92F;
constexpr float kRestingSpeed = 20;
/// What may stick out of the window unnoticed, in screen units.
constexpr float kUnseen = 2;

}  // namespace

void ScrollStrip::OnPress(Vec2 point) {
  _held = true;
  _last = point[Along()];
  _speed = 0;
}

void ScrollStrip::OnDrag(Vec2 point) {
  const float distance = point[Along()] - std::exchange(_last, point[Along()]);
  _speed = Lerp(_speed, distance / kFrameTime, kSpeedSmoothing);
  Scroll(distance);
}

void ScrollStrip::OnRelease(bool /*inside*/) {
  _held = false;
}

void ScrollStrip::OnUpdate() {
  if (!_held && std::abs(_speed) >= kRestingSpeed) {
    _speed *= kGlideKeptPerFrame;
    Scroll(_speed * kFrameTime);
  }
  ShowWhatIsHidden();
}

void ScrollStrip::ShowWhatIsHidden() const {
  const int along = Along();
  const Rect window = PlacementOf(GetObject()).ScreenRect();
  const Rect content = _content->ScreenRect();
  if (_moreBefore) _moreBefore->SetActive(content.min[along] < window.min[along] - kUnseen);
  if (_moreAfter) _moreAfter->SetActive(content.max[along] > window.max[along] + kUnseen);
}

void ScrollStrip::Scroll(float distance) {
  const int along = Along();
  const Rect window = PlacementOf(GetObject()).ScreenRect();
  const Rect content = _content->ScreenRect();
  // For content smaller than the window the two limits below would cross and push it to one end.
  if (content.Size()[along] <= window.Size()[along]) return;
  Vec2 pivot = PlacementOf(_content->GetObject()).origin;
  // Neither end of the content may come inside the window: with a window from 0 to 100 and content
  // from -50 to 150, a drag of 80 is cut to 50.
  pivot[along] += std::min(std::max(distance, (window.max - content.max)[along]), (window.min - content.min)[along]);
  _content->SetScreenPosition(pivot);
}

}  // namespace engine
