#include "playtest/cues.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"
#include "game/building/cursor/base_game_cursor.h"
#include "game/building/hints/idle_hints.h"
#include "game/building/hints/tutor_finger.h"
#include "game/ui/hud/tutor_menu.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

/// How far from what it marks a cue may stand on the screen, as a share of the screen's height: a marker floats over
/// its spot.
constexpr float kReach = 0.15F;

/// Where the camera shows a box, clipped to the screen; none when it is out of sight.
std::optional<Rect> OnScreen(const Bounds& bounds) {
  const auto camera = Camera::Main();
  if (!camera) return std::nullopt;
  Rect seen{Vec2(1e9F), Vec2(-1e9F)};
  for (const Vec3& corner : bounds.Corners()) {
    const Vec3 projected = camera->WorldToScreenPoint(corner);
    if (projected.z <= 0) return std::nullopt;
    seen.min = glm::min(seen.min, Vec2(projected));
    seen.max = glm::max(seen.max, Vec2(projected));
  }
  const Rect clipped = seen.Intersected({{0, 0}, ScreenSize()});
  if (clipped.Size().x <= 0 || clipped.Size().y <= 0) return std::nullopt;
  return clipped;
}

/// The part of the screen that the renderers below `object` cover.
std::optional<Rect> Covered(const Object& object) {
  std::optional<Rect> covered;
  for (const auto& renderer : object.FindAllInChildren<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->SharedMesh() || renderer->_tint.a <= 0) continue;
    const auto seen = OnScreen(renderer->WorldBounds());
    if (!seen) continue;
    covered = covered ? Rect{glm::min(covered->min, seen->min), glm::max(covered->max, seen->max)} : *seen;
  }
  return covered;
}

void AddOverlay(std::vector<Cue>& cues) {
  const auto overlay = WorldRoot().FindInChildren<TutorMenu>();
  if (!overlay) return;
  for (int panel = 0; panel < TutorMenu::kPanelCount; ++panel) {
    const auto& container = overlay->_container.at(static_cast<std::size_t>(panel));
    if (!container || !container->IsActive()) continue;
    if (panel != TutorMenu::kFingers) {
      cues.push_back({"caption", std::nullopt, true});
      continue;
    }
    for (const auto& finger : container->FindAllInChildren<TutorFinger>()) {
      if (finger->_rootFinger && finger->_rootFinger->GetObject().IsActive()) {
        cues.push_back({"finger", finger->_rootFinger->ScreenRect(), true});
      }
    }
  }
}

/// Whether `object` is the arrow of a marker, which stands in the marker or in what keeps it in view.
bool IsMarker(const Object& object) {
  const Ref<Object> parent = object.Parent();
  return parent && (parent->Name() == "Marker" || (parent->Parent() && parent->Parent()->Name() == "Marker"));
}

/// Whether `object` goes about with a tool, whose rings show the tool and not the work.
bool IsCarried(const Object& object, const std::vector<Ref<BaseGameCursor>>& cursors) {
  return std::ranges::any_of(cursors, [&object](const auto& cursor) { return object.IsInside(cursor->GetObject()); });
}

void AddScene(const Object& work, std::vector<Cue>& cues) {
  const auto cursors = work.FindAllInChildren<BaseGameCursor>();
  for (const auto& hint : work.FindAllInChildren<BaseTutor>()) {
    if (hint->GetObject().ChildCount() == 0 || !hint->GetObject().Child(0).IsActive()) continue;
    if (const auto place = Covered(hint->GetObject().Child(0))) cues.push_back({KindOf(*hint), place, true});
  }
  for (const auto& renderer : work.FindAllInChildren<MeshRenderer>()) {
    if (!renderer->IsEnabled() || !renderer->SharedMesh() || renderer->_tint.a <= 0) continue;
    const Material& material = *renderer->SharedMaterial();
    const Object& object = renderer->GetObject();
    if (IsCarried(object, cursors)) continue;
    const char* kind = nullptr;
    if (material.blending == Blending::kGhost) {
      kind = "ghost";
    } else if (material.shader == "unlit" || IsMarker(object)) {
      kind = "marker";
    }
    if (kind == nullptr) continue;
    if (const auto place = OnScreen(renderer->WorldBounds())) cues.push_back({kind, place});
  }
}

}  // namespace

std::vector<Cue> VisibleCues(const Object& work) {
  std::vector<Cue> cues;
  AddOverlay(cues);
  AddScene(work, cues);
  return cues;
}

namespace {

const Cue* Find(const std::vector<Cue>& cues, std::optional<Vec2> aim, bool hintsOnly) {
  // What lies beyond the edge is shown by what lies at the edge, the way to it.
  if (aim) aim = glm::clamp(*aim, Vec2(0), ScreenSize());
  const auto points = [aim, hintsOnly](const Cue& cue) {
    if (hintsOnly && !cue.isHint) return false;
    return !aim || !cue.place || cue.place->Grown(kReach * ScreenSize().y).Contains(*aim);
  };
  const auto found = std::ranges::find_if(cues, points);
  return found == cues.end() ? nullptr : &*found;
}

}  // namespace

const Cue* CueFor(const std::vector<Cue>& cues, std::optional<Vec2> aim) {
  return Find(cues, aim, false);
}

const Cue* HintFor(const std::vector<Cue>& cues, std::optional<Vec2> aim) {
  return Find(cues, aim, true);
}

}  // namespace playtest
