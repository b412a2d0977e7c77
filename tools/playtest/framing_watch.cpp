#include "playtest/framing_watch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/ui/entrance.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "scenes/ui/tutor_overlay.h"
#include "scenes/ui/widgets.h"
#include "playtest/report.h"

namespace playtest {

using namespace engine;

namespace {

/// The range of either angle of view, in degrees, that keeps what stands at the edges from leaning.
constexpr float kNarrowest = 20;
constexpr float kWidest = 67;
/// In logical screen units: a corner may touch an edge.
constexpr float kTolerance = 2;
/// A blend is over and a trailing camera has caught up.
constexpr int kSettleFrames = 40;

struct Border {
  std::string name;
  Rect rect;
};

void CollectNamed(const Object& object, std::string_view name, std::vector<Ref<Object>>& found) {
  for (const Ref<Object>& child : object.Children()) {
    if (child->Name() == name) found.push_back(child);
    CollectNamed(*child, name, found);
  }
}

/// From `root` down, for the reader to find it.
std::string NameOf(const Object& object, const Object& root) {
  std::string name = object.Name();
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    name = above->Name() + "/" + name;
    if (!above->IsInside(root) || root.IsInside(*above)) break;
  }
  return name;
}

/// Whether `object` belongs to a gesture that is acted out over the work, which it is meant to overlap.
bool IsOverTheWork(const Object& object) {
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    if (above->Name() == scenes::kGestureOverTheWork) return true;
  }
  return false;
}

/// What is drawn and shown under `root`.
void AddShown(const Object& root, std::vector<Border>& borders) {
  if (!root.IsActive()) return;
  for (const Ref<Graphic>& graphic : root.FindAllInChildren<Graphic>()) {
    const Ref<Widget> widget = graphic->GetObject().Find<Widget>();
    if (!widget || !graphic->IsEnabled() || IsOverTheWork(graphic->GetObject())) continue;
    const Rect rect = widget->ScreenRect();
    if (rect.Size().x > 1 && rect.Size().y > 1) borders.push_back({NameOf(graphic->GetObject(), root), rect});
  }
}

std::vector<Border> InterfaceBorders(Cover cover) {
  std::vector<Border> borders;
  for (const char* shown : {"HUD", "gear button", "Gameplay", "Move", "Hold", "Drag", "Placeholder ads"}) {
    std::vector<Ref<Object>> roots;
    CollectNamed(WorldRoot(), shown, roots);
    for (const Ref<Object>& root : roots) AddShown(*root, borders);
  }
  // The joystick goes wherever the thumb comes down, and rests here.
  std::vector<Ref<Object>> joysticks;
  CollectNamed(WorldRoot(), scenes::kJoystickRest, joysticks);
  for (const Ref<Object>& rest : joysticks) {
    if (rest->IsActive()) borders.push_back({"the joystick", rest->Get<Widget>().ScreenRect()});
  }
  // The sheet comes up over the work in many phases, so it counts closed too, where it settles, but for a shot that no
  // choice comes up over.
  std::vector<Ref<Object>> sheets;
  CollectNamed(WorldRoot(), "Choice sheet", sheets);
  for (const Ref<Object>& sheet : sheets) {
    const Ref<Entrance> card = sheet->FindInChildren<Entrance>(Search::kIncludeInactive);
    if (card && (cover == Cover::kAll || card->GetObject().IsActive())) {
      borders.push_back({"Choice sheet", card->GetObject().Get<Widget>().ScreenRect()});
    }
  }
  return borders;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x - kTolerance && b.min.x < a.max.x - kTolerance && a.min.y < b.max.y - kTolerance &&
         b.min.y < a.max.y - kTolerance;
}

}  // namespace

std::optional<std::string> FramingFault(const VirtualCamera& shot) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return "no camera";
  const float vertical = camera->View().lens.fieldOfView;
  const float horizontal =
      glm::degrees(2 * std::atan(std::tan(glm::radians(vertical) / 2) * Runtime::Current().ScreenAspect()));
  for (const float angle : {vertical, horizontal}) {
    if (angle < kNarrowest || angle > kWidest) {
      return fmt::format("an angle of view of {:.0f} degrees, {:.0f} across", vertical, horizontal);
    }
  }

  const std::optional<Bounds> work = shot.WorkInWorld();
  if (!work) return std::nullopt;
  Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& corner : work->Corners()) {
    const Vec3 point = camera->WorldToScreenPoint(corner);
    if (point.z <= 0) return "work behind the camera";
    seen = {glm::min(seen.min, Vec2(point)), glm::max(seen.max, Vec2(point))};
  }
  const Rect screen = Rect{{0, 0}, ScreenSize()}.Grown(kTolerance);
  if (!screen.Contains(seen.min) || !screen.Contains(seen.max)) return "work off the screen";
  for (const Border& border : InterfaceBorders(shot._clearOf)) {
    if (Overlap(seen, border.rect)) return fmt::format("work under {}", border.name);
  }
  return std::nullopt;
}

void FramingWatch::Consider(const std::string& chore, Report& report) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraBrain> brain = camera ? camera->GetObject().Find<CameraBrain>() : nullptr;
  const Ref<VirtualCamera> shot = brain ? brain->ActiveVirtualCamera() : nullptr;
  if (shot != _shot || chore != _chore) {
    _shot = shot;
    _chore = chore;
    _stillFrames = 0;
    _checked = false;
  }
  if (!shot || _checked || brain->IsBlending() || brain->_updateMode != CameraBrain::UpdateMode::kSmart) return;
  if (++_stillFrames < kSettleFrames) return;
  _checked = true;
  if (const std::optional<std::string> fault = FramingFault(*shot)) {
    const Vec2 pixels(Runtime::Current().ScreenPixelWidth(), Runtime::Current().ScreenPixelHeight());
    std::string entry = fmt::format("{} at {}x{}: {}", chore, pixels.x, pixels.y, *fault);
    if (std::ranges::find(report.workOutOfView, entry) == report.workOutOfView.end()) {
      report.workOutOfView.push_back(std::move(entry));
    }
  }
}

}  // namespace playtest
