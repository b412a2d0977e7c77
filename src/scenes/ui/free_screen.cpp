#include "scenes/ui/free_screen.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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
  /// Pinned along the bottom, and up now and then while the player works, while the function answers that it may be.
  std::vector<std::pair<Ref<Widget>, std::function<bool()>>> mayShow;
};

void Forget(std::vector<Ref<Widget>>& widgets) {
  std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget; });
}

bool IsUp(const Widget& widget) {
  return widget.GetObject().IsActive();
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

void KeepWorkAboveWhereItMayShow(Widget& widget, std::function<bool()> mayShow) {
  Slot<Borders>().mayShow.emplace_back(widget, std::move(mayShow));
}

void MeasureFreeScreen() {
  Slot<FreeScreen>().MeasureWith(FreeScreenArea, [] {
    std::uint64_t shown = 0;
    for (const Ref<Widget>& widget : Slot<Borders>().nowAndThen) shown = shown << 1 | (widget && IsUp(*widget) ? 1 : 0);
    for (const auto& [widget, mayShow] : Slot<Borders>().mayShow) shown = shown << 1 | (widget && mayShow() ? 1 : 0);
    return shown;
  });
}

Rect FreeScreenArea(Cover cover) {
  Borders& borders = Slot<Borders>();
  Forget(borders.above);
  Forget(borders.below);
  Forget(borders.nowAndThen);
  std::erase_if(borders.mayShow, [](const auto& entry) { return !entry.first; });
  const Vec2 screen = ScreenSize();
  const float room = kBreathingRoom * Canvas::Scale();
  float top = screen.y;
  for (const Ref<Widget>& widget : borders.above) top = std::min(top, widget->ScreenRect().min.y - room);
  float bottom = theme::kBannerHeight;
  const auto keepAbove = [&bottom, room](const std::vector<Ref<Widget>>& widgets) {
    for (const Ref<Widget>& widget : widgets) bottom = std::max(bottom, widget->ScreenRect().max.y + room);
  };
  keepAbove(borders.below);
  if (cover != Cover::kSteady) {
    for (const auto& [widget, mayShow] : borders.mayShow) {
      if (mayShow()) bottom = std::max(bottom, widget->ScreenRect().max.y + room);
    }
  }
  if (cover == Cover::kAll) keepAbove(borders.nowAndThen);
  if (cover == Cover::kShown) {
    for (const Ref<Widget>& widget : borders.nowAndThen) {
      if (IsUp(*widget)) bottom = std::max(bottom, widget->ScreenRect().max.y + room);
    }
  }
  return {{screen.x * kSideMargin, bottom}, {screen.x * (1 - kSideMargin), std::max(bottom, top)}};
}

}  // namespace scenes
