#include "scenes/ui/free_screen.h"

#include <algorithm>

#include "engine/camera/framing.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "scenes/ui/theme.h"

namespace scenes {

using namespace engine;

namespace {

/// Between the work and the interface, in canvas units. A hint's finger, which points at the work from below and to the
/// right, fits into it.
constexpr float kBreathingRoom = 1.5F * theme::kGap;
/// From each side of the screen, as a share of its width.
constexpr float kSideMargin = 0.04F;

struct Borders {
  std::vector<Ref<Widget>> above;       ///< Pinned along the top.
  std::vector<Ref<Widget>> below;       ///< Pinned along the bottom.
  std::vector<Ref<Widget>> nowAndThen;  ///< Pinned along the bottom, and up only in some phases.
};

void Forget(std::vector<Ref<Widget>>& widgets) {
  std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget; });
}

}  // namespace

void KeepWorkBelow(Widget& widget) {
  Slot<Borders>().above.emplace_back(widget);
}

void KeepWorkAbove(Widget& widget) {
  Slot<Borders>().below.emplace_back(widget);
}

void KeepWorkAboveWhileUp(Widget& widget) {
  Slot<Borders>().nowAndThen.emplace_back(widget);
}

void MeasureFreeScreen() {
  Slot<FreeScreen>().MeasureWith(FreeScreenArea);
}

Rect FreeScreenArea(Cover cover) {
  Borders& borders = Slot<Borders>();
  Forget(borders.above);
  Forget(borders.below);
  Forget(borders.nowAndThen);
  const Vec2 screen = ScreenSize();
  const float room = kBreathingRoom * Canvas::Scale();
  float top = screen.y;
  for (const Ref<Widget>& widget : borders.above) top = std::min(top, widget->ScreenRect().min.y - room);
  float bottom = theme::kBannerHeight;
  const auto keepAbove = [&bottom, room](const std::vector<Ref<Widget>>& widgets) {
    for (const Ref<Widget>& widget : widgets) bottom = std::max(bottom, widget->ScreenRect().max.y + room);
  };
  keepAbove(borders.below);
  if (cover == Cover::kAll) keepAbove(borders.nowAndThen);
  return {{screen.x * kSideMargin, bottom}, {screen.x * (1 - kSideMargin), std::max(bottom, top)}};
}

}  // namespace scenes
