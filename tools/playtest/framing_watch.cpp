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
#include "engine/render/mesh_renderer.h"
#include "engine/ui/entrance.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "game/ui/hud/progress_bar.h"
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

/// Where the camera shows the renderers below `object`; none where one of them stands behind it.
std::optional<Rect> SeenRect(const Camera& camera, const Object& object) {
  std::optional<Rect> seen;
  for (const Ref<MeshRenderer>& renderer : object.FindAllInChildren<MeshRenderer>()) {
    if (!renderer->IsEnabled()) continue;
    for (const Vec3& corner : renderer->WorldBounds().Corners()) {
      const Vec3 point = camera.WorldToScreenPoint(corner);
      if (point.z <= 0) return std::nullopt;
      seen = seen ? Rect{glm::min(seen->min, Vec2(point)), glm::max(seen->max, Vec2(point))}
                  : Rect{Vec2(point), Vec2(point)};
    }
  }
  return seen;
}

/// What is wrong with `what` standing at `seen` on the screen, among `borders`.
std::optional<std::string> PlaceFault(const std::string& what, const Rect& seen, const std::vector<Border>& borders) {
  const Rect screen = Rect{{0, 0}, ScreenSize()}.Grown(kTolerance);
  if (!screen.Contains(seen.min) || !screen.Contains(seen.max)) return what + " off the screen";
  for (const Border& border : borders) {
    if (Overlap(seen, border.rect)) return fmt::format("{} under {}", what, border.name);
  }
  return std::nullopt;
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

std::optional<std::string> CueFramingFault(const VirtualCamera& shot) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const std::vector<Border> borders = InterfaceBorders(shot._clearOf);
  std::vector<Ref<Object>> markers;
  CollectNamed(WorldRoot(), "Marker", markers);
  for (const Ref<Object>& marker : markers) {
    if (!marker->IsActive()) continue;
    if (const std::optional<Rect> seen = SeenRect(*camera, *marker)) {
      if (std::optional<std::string> fault = PlaceFault("marker", *seen, borders)) return fault;
    }
  }
  for (const Ref<game::ProgressBar>& pill : WorldRoot().FindAllInChildren<game::ProgressBar>()) {
    if (!pill->_placeOnObject) continue;
    if (std::optional<std::string> fault =
            PlaceFault("progress pill", pill->GetObject().Get<Widget>().ScreenRect(), borders)) {
      return fault;
    }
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
  if (!shot || brain->IsBlending() || brain->_updateMode != CameraBrain::UpdateMode::kSmart) {
    _stillFrames = 0;
    return;
  }
  if (++_stillFrames < kSettleFrames) return;
  const auto note = [&](const std::string& fault) {
    const Vec2 pixels(Runtime::Current().ScreenPixelWidth(), Runtime::Current().ScreenPixelHeight());
    std::string entry = fmt::format("{} at {}x{}: {}", chore, pixels.x, pixels.y, fault);
    if (std::ranges::find(report.workOutOfView, entry) == report.workOutOfView.end()) {
      report.workOutOfView.push_back(std::move(entry));
    }
  };
  if (!_checked) {
    _checked = true;
    if (const std::optional<std::string> fault = FramingFault(*shot)) note(*fault);
  }
  // Markers come and go with the work, and the pill with the tool; they are looked at now and then, as a player
  // glances.
  constexpr int kCueFrames = 6;
  if (_stillFrames % kCueFrames != 0) return;
  if (const std::optional<std::string> fault = CueFramingFault(*shot)) note(*fault);
}

}  // namespace playtest
