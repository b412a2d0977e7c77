#include "scenes/house/roof/drill_work.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect.h"
#include "game/building/utilities/followers.h"
#include "game/core/events/event_manager.h"
#include "game/farming/inventory/inventory_item.h"
#include "scenes/house/roof/roof_tools.h"
#include "scenes/house/watchers.h"
#include "scenes/models/model_cache.h"
#include "scenes/models/palette.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kArrivalTime = 0.5F;
constexpr float kPatchGhostSize = 0.86F;
/// The least width along the ground of the trigger with which a part waits for the drill. The ring rides the roof's
/// skin, above the frame's thin parts, so that from the camera it seems to cover a rafter while still short of it.
constexpr float kThinnestTarget = 0.8F;
/// As a share of the tool's size.
constexpr float kStartClearance = 0.4F;
/// How far above the top of the drill's body a marker that the body would hide stands, as a share of the tool's size.
constexpr float kOverDrill = 0.15F;
/// Where on the marker's height the camera must see it, as a share of the marker's size.
constexpr float kMarkerMiddle = 0.4F;

/// Bluer than other ghosts, which would be lost against pale boards and white trim.
struct RoofGhost {
  MaterialPtr material = GhostMaterial(Color::Hex(0x6EC6FF, 0.62F));
};

/// Raises sawdust where a part lands.
class Sawdust : public Component {
 public:
  // Set by the scene.
  Ref<ParticleSystem> _dust;

 private:
  void OnEnable() override {
    EventManager::StartListening(events::kRoofPieceComplete, *this, [this](const EventData& sheet) {
      _dust->EmitAt(sheet.As<PlaneRoof>()->GetObject().Position(), 5);
    });
  }
  void OnDisable() override { EventManager::StopListening(*this); }
};

/// Points at the part nearest the drill, where the drill's ring has to go to take it, so that where the drill goes next
/// is never in doubt. Under a drag it keeps to the spot that it showed when the drag began, rather than hop from one
/// part to the next as the drill passes them.
class NextGhost : public Component {
 public:
  // Set by the scene.
  Ref<Object> _marker;
  Ref<BuildPhaseCursor> _host;
  Ref<Object> _drill;  ///< Its body, without the ring.
  float _toolSize = 1;
  float _markerSize = 1;

  /// None once every part is in.
  std::optional<Vec3> Spot() const {
    if (!_aim || !_aim->IsWaiting()) return std::nullopt;
    return _spot;
  }

 private:
  void OnLateUpdate() override {
    if (!Spot() || !Input().PointerHeld()) Aim();
    _marker->SetActive(Spot().has_value());
    if (Spot()) _marker->SetPosition(Shown());
  }

  /// Over the spot; raised above the drill's body while the camera shows a part of the body over the spot. The body
  /// leans away from the ring, so it covers spots well beyond the ring's reach as well as the one under it; the box
  /// around all of it covers much more than the body does, and a marker raised for that alone reads as another place.
  Vec3 Shown() const {
    const auto camera = Camera::Main();
    if (!camera || !_drill) return _spot;
    const Vec3 middle = _spot + kUp * (kMarkerMiddle * _markerSize);
    const Vec3 seen = camera->WorldToScreenPoint(middle);
    if (seen.z <= 0) return _spot;
    std::optional<float> top;
    bool covered = false;
    // Each part apart, its ring on the roof left out.
    for (const auto& renderer : _drill->FindAllInChildren<MeshRenderer>()) {
      const Bounds part = renderer->WorldBounds();
      top = std::max(top.value_or(part.max.y), part.max.y);
      covered = covered || Covers(*camera, part, seen);
    }
    if (!covered) return _spot;
    return {_spot.x, std::max(_spot.y, *top + kOverDrill * _toolSize), _spot.z};
  }

  /// Whether `camera` shows `box` in front of what it shows at `seen`, a screen point with its depth.
  static bool Covers(const Camera& camera, const Bounds& box, Vec3 seen) {
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    float nearest = std::numeric_limits<float>::max();
    for (const Vec3& corner : box.Corners()) {
      const Vec3 point = camera.WorldToScreenPoint(corner);
      covered.min = glm::min(covered.min, Vec2(point));
      covered.max = glm::max(covered.max, Vec2(point));
      nearest = std::min(nearest, point.z);
    }
    return nearest < seen.z && covered.Contains(Vec2(seen));
  }

  void Aim() {
    constexpr float kLift = 0.3F;
    _aim = {};
    if (!_host->_cursor) return;
    const Vec3 drill = _host->_cursor->GetObject().Position();
    float nearest = 0;
    for (const Ref<PlaneRoof>& sheet : GetObject().Get<RoofStage>()._planes) {
      if (!sheet->IsWaiting()) continue;
      // The part whose ghost, its own or a mirror's, comes nearest the drill along the ground, so that a long part
      // that the drill is beside counts as near; it is marked in the middle of that ghost, which is on the part as the
      // camera sees it from any side, where the corner of the box that the drill has to touch can lie off the work.
      for (const Ghost& ghost : Ghosts(*sheet)) {
        const float apart = Apart(ghost, Vec2(drill.x, drill.z));
        if (_aim && apart >= nearest) continue;
        _aim = sheet;
        nearest = apart;
        _spot = ghost.middle + kUp * kLift;
        // A part as tall as a chimney would hide the marker in its middle: it stands on the part's top.
        if (ghost.top > _spot.y + kMarkerMiddle * _markerSize) _spot.y = ghost.top + kLift;
      }
    }
  }

  struct Ghost {
    std::vector<std::array<Vec2, 3>> triangles;  ///< Along the ground.
    Vec3 middle;
    /// The height of the ghost's top over its middle, which a tall part such as a chimney would hide a marker under.
    float top = 0;
  };

  /// The part's ghosts, its own and its mirrors', where they stand in the world; they do not move.
  const std::vector<Ghost>& Ghosts(const PlaneRoof& sheet) {
    auto& ghosts = _ghosts[&sheet];
    if (!ghosts.empty()) return ghosts;
    std::vector<std::array<Vec3, 3>> solid;
    for (const PlaneRoof* part = &sheet; part != nullptr; part = part->_mirrorObject.Get()) {
      Ghost& ghost = ghosts.emplace_back();
      std::optional<Bounds> around;
      for (const auto& renderer : part->_shadow->FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
        const Bounds bounds = renderer->WorldBounds();
        around = around ? around->Including(bounds.min).Including(bounds.max) : bounds;
        const Object& object = renderer->GetObject();
        const Mesh& mesh = *renderer->SharedMesh();
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
          auto& triangle = ghost.triangles.emplace_back();
          auto& corners = solid.emplace_back();
          for (std::size_t k = 0; k < 3; ++k) {
            corners[k] = object.ToWorld(mesh.vertices[mesh.indices[i + k]].position);
            triangle[k] = {corners[k].x, corners[k].z};
          }
        }
      }
      ghost.middle = around ? around->Center() : part->GetObject().Position();
      ghost.top = TopOver(solid, ghost.middle);
      solid.clear();
    }
    return ghosts;
  }

  /// The highest of `triangles` over `point` along the ground, and never below `point`.
  static float TopOver(const std::vector<std::array<Vec3, 3>>& triangles, Vec3 point) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const Vec2 p(point.x, point.z);
    float top = point.y;
    for (const auto& [a, b, c] : triangles) {
      const Vec2 a2(a.x, a.z), b2(b.x, b.z), c2(c.x, c.z);
      const float area = cross(b2 - a2, c2 - a2);
      // One that stands on edge as the ground sees it has no height of its own over a point.
      if (std::abs(area) < 1e-6F) continue;
      const float u = cross(c2 - b2, p - b2) / area, v = cross(a2 - c2, p - c2) / area,
                  w = cross(b2 - a2, p - a2) / area;
      if (u < 0 || v < 0 || w < 0) continue;
      top = std::max(top, u * a.y + v * b.y + w * c.y);
    }
    return top;
  }

  /// How far `drill` is from the ghost along the ground: nothing over it.
  static float Apart(const Ghost& ghost, Vec2 drill) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [a, b, c] : ghost.triangles) {
      nearest = std::min(nearest, glm::distance(drill, ClosestOn(a, b, c, drill)));
    }
    return nearest;
  }

  static Vec2 ClosestOn(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    if (std::abs(area) > 1e-6F) {
      const float u = cross(c - b, p - b) / area, v = cross(a - c, p - c) / area, w = cross(b - a, p - a) / area;
      if (u >= 0 && v >= 0 && w >= 0) return p;
    }
    const auto onSegment = [&](Vec2 from, Vec2 to) {
      const Vec2 along = to - from;
      const float length = glm::dot(along, along);
      return from + along * (length > 0 ? std::clamp(glm::dot(p - from, along) / length, 0.0F, 1.0F) : 0.0F);
    };
    Vec2 best = onSegment(a, b);
    for (const Vec2 other : {onSegment(b, c), onSegment(c, a)}) {
      if (glm::distance(other, p) < glm::distance(best, p)) best = other;
    }
    return best;
  }

  std::unordered_map<const PlaneRoof*, std::vector<Ghost>> _ghosts;
  Ref<PlaneRoof> _aim;
  Vec3 _spot{};
};

PlaneRoof& AddSheet(Object& stage, const RoofPart& part, Color roofColor) {
  const Bounds& bounds = part.mesh->bounds;
  Object& object = stage.AddChild("Sheet", bounds.Center());
  auto& sheet = object.Add<PlaneRoof>();
  sheet._timeAnimation = kArrivalTime;

  sheet._refObjectComplete = object.AddChild("Part");
  sheet._refObjectComplete->SetActive(false);
  Object& model = AddModel(*sheet._refObjectComplete, "Model", part.mesh, -bounds.Center());
  if (part.takesPaint) model.Get<MeshRenderer>()._tint = roofColor;

  const float ghostSize = part.isPatch ? kPatchGhostSize : 1;
  sheet._materialForShadow = Slot<RoofGhost>().material;
  sheet._shadow = object.AddChild("Ghost", -bounds.Center() * ghostSize);
  sheet._shadow->SetLocalScale(Vec3(ghostSize));
  ShowMesh(*sheet._shadow, part.mesh, sheet._materialForShadow);
  // Boards, rafters and gables are thin: a drill that comes close enough to cover one with its ring takes it.
  const Vec3 size = glm::max(bounds.Size(), Vec3(kThinnestTarget, 0, kThinnestTarget));
  sheet._collider = object.Add<BoxCollider>(size).AsTrigger();
  return sheet;
}

/// The owner's trigger takes in its mirror, so that both answer to the drill.
void Pair(PlaneRoof& owner, PlaneRoof& mirror) {
  owner._mirrorObject = mirror;
  auto& trigger = owner.GetObject().Get<BoxCollider>();
  const Vec3 apart = mirror.GetObject().LocalPosition() - owner.GetObject().LocalPosition();
  trigger._center = apart * 0.5F;
  trigger._size += glm::abs(apart);
}

/// Just outside the side of the work that faces the player, so that nothing is put in unasked.
Vec3 StartOf(const DrillGround& ground) {
  const Bounds& work = ground.shot.work;
  const Vec3 toPlayer = glm::round(AngleAxis(ground.shot.yaw, kUp) * -kForward);
  const Vec3 start = work.Center() + toPlayer * (work.Size() * 0.5F + kStartClearance * ground.toolSize);
  return {start.x, work.max.y, start.z};
}

}  // namespace

DrillGround DrillGround::OnRoof(const RoofLayout& roof) {
  Shot shot = RoofShot(roof);
  // Nothing is chosen on the roof's frame or covering, nor steered with the joystick.
  shot.clearOf = Cover::kSteady;
  return {.shot = shot, .surface = RoofLayout(roof.Shape(), kMargin).Skin()};
}

DrillGround DrillGround::OnFloor(const Shot& shot, float level, float toolSize) {
  const Vec3 middle = shot.work.Center();
  const Vec3 size = shot.work.Size() + 2 * kMargin;
  return {.shot = shot,
          .surface = MeshBuilder().Plane({size.x, size.z}, Color{}, {.at = {middle.x, level, middle.z}}).Build("Floor"),
          .group = HouseGroup::kUpperStorey,
          .toolSize = toolSize};
}

DrillWork::DrillWork(HouseSite& site, const DrillGround& ground, TypePhaseKey key, TypeEventID eventId)
    : DrillWork(site, ground, site.AddPhase<HouseRoofHandler>(key, eventId)) {}

DrillWork::DrillWork(HouseSite& site, const DrillGround& ground, BuildPhaseCursor& host)
    : _roofColor(site.Shape().palette.roof), _host(host) {
  Object& object = _host.GetObject();
  object.SetActive(false);
  object.Add<InventoryItem>();
  Frame(site, _host, ground.shot);
  site.Store(_host);
  _finished = site.AddFinished(_host, ground.group);

  Object& surface = object.AddChild("Surface");
  surface.SetLayer(kRoofColliderLayer);
  surface.Add<MeshCollider>(ground.surface)._blocksPointer = false;

  const Vec3 start = StartOf(ground);
  _toolSize = ground.toolSize;
  const CursorPlan plan{.area = ground.shot.work.Including(start), .start = start, .speedField = ground.speedField};
  _host._cursor = AddRoofCursor(site, object, plan, ground.shot, kDrillReach * ground.toolSize);
  _drill = AddDrill(_host._cursor->GetObject(), ground.toolSize);

  // Outside the phase's object, so that the last puff outlasts it.
  auto& dust = site.Root().AddChild("Sawdust").Add<ParticleSystem>();
  dust._settings = PuffParticles(palette::kCream);
  dust._settings.size *= ground.toolSize / 2;
  object.Add<Sawdust>()._dust = dust;
}

void DrillWork::AddStage(BuildPhase& parent, const RoofParts& parts, Arrival arrival, TypePhaseKey key) {
  auto& stage = AddChildPhase<RoofStage>(parent, "Stage " + std::to_string(parent.Nodes().size() + 1), key);
  Object& object = stage.GetObject();
  for (const RoofPart& part : parts) {
    PlaneRoof& sheet = AddSheet(object, part, _roofColor);
    sheet._animation = arrival;
    if (part.isMirror) Pair(*stage._planes.back(), sheet);
    stage._planes.emplace_back(sheet);
  }
  Object& workplace = AddWorkplace(stage);
  stage._disableAfteComplete.emplace_back(workplace);
  // Once the first drag has hidden it, the hand in the scene shows the way at each pause.
  AddPanelHint(workplace, TutorData::TypeTutorMenu::INFINITY_)._onlyOnceTimeActivate = true;
  constexpr float kMarkerSize = 0.8F;
  Object& marker = AddMarker(object, kZero, kMarkerSize);
  marker.SetActive(false);
  auto& arrow = marker.FindChild("Arrow")->Get<MeshRenderer>();
  arrow.SetMesh(CachedModel("Drill marker", [mesh = arrow.SharedMesh()](MeshBuilder& model) {
    // Neither the drill's yellow nor the ghosts' blue.
    model.Add(mesh).Gradient(palette::kPlum, palette::kPink);
  }));
  auto& next = object.Add<NextGhost>();
  next._marker = marker;
  next._host = _host;
  next._drill = _drill;
  next._toolSize = _toolSize;
  next._markerSize = kMarkerSize;
  AddIdleDrag(workplace, _host, [next = Ref(next)] { return next->Spot(); }, 2);
  AddDragWords(workplace, "Drag the drill to the arrow", [next = Ref(next)] { return next->Spot().has_value(); });
  Leave(parts);
}

void DrillWork::Leave(const RoofParts& parts) {
  MeshBuilder plain;
  MeshBuilder toPaint;
  for (const RoofPart& part : parts) (part.takesPaint ? toPaint : plain).Add(part.mesh);
  if (plain.TriangleCount() > 0) AddModel(*_finished, "Parts", plain.Build("Roof parts"));
  if (toPaint.TriangleCount() == 0) return;
  Object& covering = AddModel(*_finished, "Covering", toPaint.Build("Roof covering"));
  covering.Get<MeshRenderer>()._tint = _roofColor;
  covering.Add<Unpainted>();
}

}  // namespace scenes
