#include "scenes/house/pieces/fence_piece.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/framing.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/building/yard/fence.h"
#include "game/building/yard/fence_manager.h"
#include "game/farming/inventory/inventory_item.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/watchers.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;
using platform::ContentNode;

namespace {

constexpr float kGatePost = 0.2F;  ///< From the path's edge.
constexpr float kThickness = 0.2F;
constexpr float kReach = 0.55F;

/// A fence stands thin against the lawn, and a pale ghost of it would pass for a finished one: this blue says "to do"
/// from any distance.
struct FenceGhost {
  MaterialPtr material = GhostMaterial(Color::Hex(0x58B4F2, 0.62F));
};

const MaterialPtr& FenceGhostMaterial() {
  return Slot<FenceGhost>().material;
}

/// Swings for as long as pieces keep rising, and raises dust where each comes to stand.
class Mallet : public Component {
 public:
  // Set by the scene.
  Ref<Animator> _swing;
  Ref<ParticleSystem> _dust;
  Ref<Tutor> _hint;  ///< Goes at the first blow.

  void OnTriggerEnter(Collider& other) override {
    const auto piece = other.GetObject().FindInParents<Fence>();
    if (!piece || piece->Complete()) return;
    _hint->GetObject().SetActive(false);
    _swing->SetTrigger("Hit");
    _dust->EmitAt(piece->GetObject().Position() + kUp * 0.15F, _dust->_settings.burst);
  }
};

/// Where a marker over `spot` is seen: over it while the camera shows it, else on the ground at the edge of the view
/// nearest to it, which is the way there. The view is the part of the screen that the fence's camera frames its work
/// in, `clearOf` the interface: a piece that the camera frames is in view, and the marker stands over it.
Vec3 InView(Vec3 spot, Cover clearOf) {
  // Of the screen's height: the marker rises this far above its spot, and stays clear of what is pinned along the top.
  constexpr float kRise = 0.07F;
  const auto camera = Camera::Main();
  if (!camera) return spot;
  const Vec3 seen = camera->WorldToScreenPoint(spot);
  if (seen.z <= 0) return spot;
  Rect view = Slot<FreeScreen>().Area(clearOf);
  view.max.y = std::max(view.min.y, view.max.y - kRise * ScreenSize().y);
  const Vec2 edge = glm::clamp(Vec2(seen), view.min, view.max);
  if (edge == Vec2(seen)) return spot;
  const Ray ray = camera->ScreenPointToRay(edge);
  if (ray.direction.y > -1e-3F) return spot;
  return ray.origin + ray.direction * ((spot.y - ray.origin.y) / ray.direction.y);
}

/// Where a marker shows the nearest piece still to build, which is where the player goes next.
std::optional<Vec3> WayToNextPiece(const FenceManager& fence, const Object& cursor) {
  // Once the fence stands its phase is switched off, pieces and all, and a piece that is not shown is no ghost then.
  if (!fence.GetObject().IsActive()) return std::nullopt;
  std::vector<Vec3> ghosts;
  for (const auto& piece : fence.GetObject().FindAllInChildren<Fence>()) {
    if (!piece->_render->IsActive()) ghosts.push_back(piece->GetObject().Position());
  }
  const auto nearest = NearestSpot(ghosts, cursor.Position());
  if (!nearest) return std::nullopt;
  return InView(*nearest, fence._camera ? fence._camera->_clearOf : Cover::kAll);
}

void DressCursor(Object& cursor, const FenceManager& fence) {
  AddToolTrigger(cursor, kReach);
  cursor.Add<ToolFence>();
  AddRing(cursor, kUp * 0.12F, kReach);
  AddModel(cursor, "Mallet", SledgeHammerModel(), {1.25F, 1.15F, -0.1F}, {42, -90, 0}).SetLocalScale(Vec3(0.8F));
  const AnimationClip hit =
      AnimationClip(0.26F).Turn("Mallet", {{0, kZero}, {0.35F, {45, 0, 0}, Ease::kInQuad}, {1, kZero}});
  auto& mallet = cursor.Add<Mallet>();
  mallet._swing = cursor.Add<Animator>()
                      .AddState("Idle")
                      .AddState("Hit", hit)
                      .AddTransition({.from = "Idle", .to = "Hit", .when = Condition::Trigger("Hit"), .fade = 0})
                      .AddTransition({.from = "Hit", .to = "Idle", .afterClip = true, .fade = 0});
  mallet._hint = cursor.Parent()->FindInChildren<Tutor>(Search::kIncludeInactive);
  const auto way = [fence = Ref(fence), cursor = Ref(cursor)] { return WayToNextPiece(*fence, *cursor); };
  AddMarkerOver(*cursor.Parent(), way, 0.8F);
  AddIdleDrag(*cursor.Parent(), fence, way);
  AddDragWords(*cursor.Parent(), "Drag the hammer along the fence", [way] { return way().has_value(); });
  mallet._dust = AddParticles(cursor, PuffParticles(palette::kCream));
  mallet._dust->_settings.area = {0.7F, 0, 0.7F};
}

void AddPiece(Object& composite, const Place& place, const MeshPtr& mesh) {
  Object& piece = composite.AddChild("Fence", place.at);
  piece.SetLocalRotation(FromEuler(place.turn));
  piece.SetLocalScale(place.scale);
  piece.Add<Fence>();
  AddModel(piece, "FenceSector01", mesh);
  Object& touch = piece.AddChild("Touch");
  touch.SetLayer(ToolFence::Layer);
  touch.Add<BoxCollider>(Vec3(kFencePanelLength / 2, 1, 0.6F)).AsTrigger();
}

}  // namespace

FencePiece::FencePiece(const ContentNode& entry, const HouseShape& shape)
    : _shape(shape),
      _style(entry["style"].Choice<FenceStyle>({{"picket", FenceStyle::kPicket},
                                                {"ranch", FenceStyle::kRanch},
                                                {"stone_and_iron", FenceStyle::kStoneAndIron},
                                                {"rope", FenceStyle::kRope}})),
      _joystick(ReadsJoystick(entry)) {
  entry.AllowOnly({"kind", "style", "steering"});
}

void FencePiece::FitInto(const Yard& finished, const Yard& /*soFar*/) {
  _yard = finished.Front(_shape);
  const auto [low, high] = _yard;
  const Bounds gate = Widened(_shape.Path(), kGatePost);
  LayOut({{low.x, 0, high.z}, low, {gate.min.x, 0, low.z}}, finished);
  LayOut({{gate.max.x, 0, low.z}, {high.x, 0, low.z}, high}, finished);
}

void FencePiece::LayOut(const std::vector<Vec3>& corners, const Yard& yard) {
  bool joins = false;
  for (std::size_t corner = 1; corner < corners.size(); ++corner) {
    const Vec3 side = corners[corner] - corners[corner - 1];
    const int count = std::max(1, static_cast<int>(std::lround(glm::length(side) / kFencePanelLength)));
    const Vec3 step = side / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      const Vec3 from = corners[corner - 1] + step * static_cast<float>(i);
      const bool fits = yard.IsFree(Widened(Bounds{from, from}.Including(from + step), kThickness / 2));
      if (fits && !joins) _runs.emplace_back();
      joins = fits;
      if (!fits) continue;
      _runs.back().push_back({.at = from + step / 2.0F,
                              .turn = {0, glm::degrees(std::atan2(-step.z, step.x)), 0},
                              .scale = {glm::length(step) / kFencePanelLength, 1, 1}});
    }
  }
}

MeshBuilder FencePiece::Panel(bool closesRun, bool distant) const {
  MeshBuilder panel = FencePanel(_style, _shape.palette.trim, distant);
  if (closesRun) panel.Add(FencePost(_style, _shape.palette.trim, distant), {.at = kRight * (kFencePanelLength / 2)});
  return panel;
}

void FencePiece::AddWhole(MeshBuilder& model, bool distant) const {
  const MeshBuilder panel = Panel(false, distant);
  const MeshBuilder last = Panel(true, distant);
  for (const Run& run : _runs) {
    for (const Place& place : run) model.Add(&place == &run.back() ? last : panel, place);
  }
}

void FencePiece::Build(HouseSite& site) const {
  auto& phase = site.AddPhase<FenceManager>(TypePhaseKey::FENCE, TypeEventID::FENCE);
  phase.GetObject().Add<InventoryItem>();
  const MeshPtr panel = Panel(false, false).Build("Fence panel");
  const MeshPtr last = Panel(true, false).Build("Last fence panel");
  for (const Run& run : _runs) {
    Object& composite = phase.GetObject().AddChild("Run");
    composite.SetActive(false);
    composite.Add<FenceComposite>();
    for (const Place& place : run) AddPiece(composite, place, &place == &run.back() ? last : panel);
  }
  phase._shadowMaterial = FenceGhostMaterial();
  phase.CreateShadow();

  const Vec3 start{_shape.Path().Center().x, 0, _yard.min.z + 1};
  // The whole yard, from one end of the fence to the other, in a view that holds still: one that followed the mallet
  // along the fence panned under the finger mid-drag, so that the tool went where the finger was not heading, and it
  // left the other run out of view. As high as the mallet stands over the ring, so that it stays clear of the HUD at
  // the yard's back; from a little in front of the fence, for its posts and the ring around the tool there.
  constexpr float kMalletHeight = 1.5F;
  constexpr float kBeyondFence = 0.55F;
  constexpr float kBeside = 0.3F;
  const Bounds work{{_yard.min.x - kBeside, 0, _yard.min.z - kBeyondFence},
                    {_yard.max.x + kBeside, kMalletHeight, _yard.min.z + _yard.Size().z - kBeyondFence}};
  // Above the yard, the house that it fences in: the yard sits low in the view rather than over the street. Steered by
  // drag, nothing comes up over the work, so it is framed down to the banner.
  constexpr float kPitch = 42;
  const Vec3 top = _shape.TopSeenFrom(kPitch);
  const Bounds house{work.min, {work.max.x, top.y, top.z}};
  // On a phone held upright the whole yard is held by the screen's width: a steeper view stands it up into the height,
  // rather than leaving the street under it.
  constexpr float kSteeperBy = 18;
  const Shot shot{.work = work,
                  .pitch = kPitch,
                  .clearOf = _joystick ? Cover::kShown : Cover::kSteady,
                  .context = house,
                  .steeperBy = kSteeperBy};
  Frame(site, phase, shot);
  // The tool shrinks away after the phase has ended, so it stands outside the phase's object.
  Object& tools = site.Root().AddChild("Fence tools");
  tools.SetActive(false);
  phase._enableToStart.emplace_back(tools);
  // The yard reaches in beside the house, for the fence to meet its sides; the tool stops in front of the front wall,
  // where the camera that follows it still sees the mallet and the ring.
  Bounds reach = _yard;
  reach.max.z = std::min(reach.max.z, _shape.Body().min.z - kReach / 2);
  DressCursor(AddSteering(site, phase, tools, {.area = reach, .start = start, .speedField = "fence"}, shot, _joystick),
              phase);
  site.Store(phase);

  MeshBuilder whole;
  AddWhole(whole, false);
  ShowMesh(site.AddFinished(phase), whole.Build("Fence"));
}

void FencePiece::AddToMapModel(MeshBuilder& model, const Land& /*land*/) const {
  AddWhole(model, true);
}

}  // namespace scenes
