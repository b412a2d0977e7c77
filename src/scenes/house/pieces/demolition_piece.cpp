#include "scenes/house/pieces/demolition_piece.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/destruction/destructible.h"
#include "engine/destruction/devices.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/building/demolition/destroy_house_phase.h"
#include "game/building/demolition/destroy_window_phase.h"
#include "game/building/framework/saver_phase.h"
#include "game/building/hints/tutor.h"
#include "game/building/utilities/followers.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/core/util/camera_shake.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/pieces/old_house.h"
#include "scenes/house/watchers.h"
#include "scenes/models/palette.h"
#include "scenes/models/tools.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr std::array<std::pair<TypePhaseKey, TypeEventID>, kOldHouseWindows> kWindowPhases{{
    {TypePhaseKey::DESTRUCTION_WINDOWS_1, TypeEventID::DESTRUCTION_WINDOWS_1},
    {TypePhaseKey::DESTRUCTION_WINDOWS_2, TypeEventID::DESTRUCTION_WINDOWS_2},
}};
/// The whole house, its roof too, and room on the left for the hammer's swing.
constexpr Shot kHouseShot{
    .work = {kOldHouseOutline.min - Vec3(0.2F, 0, 0), kOldHouseOutline.max}, .yaw = -22, .pitch = 22};
constexpr float kWindowMarkerSize = 0.45F;
constexpr float kFirstApproachTime = 2.4F;
constexpr float kApproachTime = 1.2F;
constexpr Color kDust = Color::Hex(0xE6D9C3);

/// The roll of the hammer's model at the moment of the blow. It winds up toward 0, which makes the swing this wide.
constexpr float kStrikeRoll = -95;
constexpr Vec3 kHammerFace{0.4F, 1.5F, 0};
/// Stands the striking hammer up, with its face toward the house and a little to the left.
constexpr Vec3 kHammerTurn{0, -140, -kStrikeRoll - 8};

/// What the demolition phases share.
struct Rig {
  HouseSite& site;
  Object& plot;
  Object& dolly;  ///< Carries the camera.
  VirtualCamera& camera;
  HammerView& hammer;
};

/// How a phase is seen.
struct Stage {
  Shot shot;
  Vec3 target;  ///< Where the hint and the arrow point.
  float markerSize;
  Vec3 hammerRest;
  float hammerSize;
  float approachTime;
};

/// The object's origin is the point that the hammer strikes.
HammerView& AddHammer(Object& parent) {
  Object& hammer = parent.AddChild("Hammer", {4, 1, -5});
  hammer.SetActive(false);
  hammer.SetLocalRotation(FromEuler(kHammerTurn));
  hammer.Add<RigidBody>();
  Object& grip = hammer.AddChild("Grip", -(AngleAxis(kStrikeRoll, kForward) * kHammerFace));
  grip.SetLocalRotation(AngleAxis(kStrikeRoll - HammerView::kStrikeTurn, kForward));
  AddModel(grip, "Model", SledgeHammerModel(), kZero, {0, 90, 0});
  return hammer.Add<HammerView>();
}

Rig AddRig(HouseSite& site) {
  Object& plot = site.Root().AddChild("Old house");
  plot.SetActive(false);
  VirtualCamera& camera = AddCamera(site.Root(), kHouseShot);
  // The dolly carries it from stage to stage, each framed as the screen is when the house is built.
  camera._framed.reset();
  Object& dolly = site.Root().AddChild("Dolly", kHouseShot.Eye());
  dolly.SetLocalRotation(kHouseShot.Rotation());
  // As the old house comes into view, the camera boards the dolly where it stands.
  auto& boarding = plot.Add<ParentChanger>();
  boarding._subject = camera.GetObject();
  boarding._parent = dolly;
  auto& shake = camera.GetObject().Add<CameraShake>();
  shake.shakeAmount = 0;
  shake.shakeDuration = 0;
  return {site, plot, dolly, camera, AddHammer(site.Root())};
}

/// Keeps a stage's viewpoint where its shot frames the work on the screen as it is now, and the dolly with it once it
/// has arrived there.
class KeptFramed : public Component {
 public:
  KeptFramed(Shot shot, Ref<Object> dolly) : _shot(shot), _dolly(std::move(dolly)), _framedOn(ScreenSize()) {}

 private:
  void OnLateUpdate() override {
    if (ScreenSize() == _framedOn) return;
    _framedOn = ScreenSize();
    constexpr float kArrived = 0.001F;
    const bool arrived = glm::distance(_dolly->Position(), GetObject().Position()) < kArrived;
    GetObject().SetLocalPosition(_shot.Eye());
    if (arrived) _dolly->SetPosition(GetObject().Position());
  }

  Shot _shot;
  Ref<Object> _dolly;
  Vec2 _framedOn;
};

ObjectTranslate& AddMover(Object& parent, Object& moved, Vec3 to, Quat rotation, float size, float seconds) {
  Object& end = parent.AddChild(moved.Name() + " place", to);
  end.SetLocalRotation(rotation);
  end.SetLocalScale(Vec3(size));
  auto& mover = end.Add<ObjectTranslate>();
  mover._data = {{.moveObject = moved, .endPoint = end, .objectsToScale = {moved}}};
  mover._timeMove = seconds;
  return mover;
}

/// Returns the movers of the view and of the hammer.
std::pair<Ref<ObjectTranslate>, Ref<ObjectTranslate>> Dress(DemolitionPhase& phase, const Rig& rig,
                                                            const Stage& stage) {
  Object& object = phase.GetObject();
  rig.site.Store(phase);
  phase._camera = rig.camera;
  phase._hammer = rig.hammer;
  phase._forGetSolution = AddFingerHint(object, stage.target);
  phase._forGetSolution->GetObject().SetActive(false);
  rig.hammer.OnHammerBlow.Add(phase, [&phase] {
    if (phase._forGetSolution->IsLive()) phase._forGetSolution->Deactivate();
  });
  // Over the middle of the piece still standing that is nearest to the first target, as the blows break the rest.
  const auto standing = [phase = Ref(phase), target = stage.target]() -> std::optional<Vec3> {
    if (!phase->AwaitsTap()) return std::nullopt;
    std::vector<Vec3> pieces;
    for (const auto& part : phase->Targets()) {
      if (!part) continue;
      for (const auto& piece : part->GetObject().FindAllInChildren<MeshRenderer>()) {
        if (piece->IsEnabled()) pieces.push_back(piece->WorldBounds().Center());
      }
    }
    const Vec3 first = phase->GetObject().ToWorld(target);
    if (pieces.empty()) return first;
    return std::ranges::min(pieces, {}, [first](Vec3 piece) { return glm::distance(piece, first); });
  };
  AddMarkerOver(object, standing, stage.markerSize);
  AddIdleHint(object, {.size = stage.markerSize, .over = standing});
  ObjectTranslate& view = AddMover(object, rig.dolly, stage.shot.Eye(), stage.shot.Rotation(), 1, stage.approachTime);
  view.GetObject().Add<KeptFramed>(stage.shot, Ref(rig.dolly));
  return {view, AddMover(object, rig.hammer.GetObject(), stage.hammerRest, FromEuler(kHammerTurn), stage.hammerSize,
                         stage.approachTime)};
}

/// Throws the particles' burst from wherever a blow lands while the phase is running.
void AddBlowEffect(DemolitionPhase& phase, const ParticleSettings& settings) {
  ParticleSystem& particles = AddParticles(AddWorkplace(phase, "Effect"), settings);
  phase._hammer->OnHammerBlow.Add(particles, [&particles](Vec3 point) {
    if (particles.IsLive()) particles.EmitAt(point, particles._settings.burst);
  });
}

void AddWindowPhase(const Rig& rig, Destructible& window, std::size_t index) {
  auto& phase = rig.site.AddPhase<DestroyWindowPhase>(kWindowPhases.at(index).first, kWindowPhases.at(index).second);
  const Vec3 middle = rig.site.Root().ToLocal(window.GetObject().Position());
  const Vec3 margin{kOldWindowSize, kOldWindowSize, 0};
  std::tie(phase._toWindow, phase._hammerToWindow) =
      Dress(phase, rig,
            {.shot = {.work = {middle - margin, middle + margin}, .yaw = -8, .pitch = 10},
             .target = middle + Vec3(0, 0.1F, -0.3F),
             .markerSize = kWindowMarkerSize,
             .hammerRest = middle + Vec3(0.3F, -0.3F, -1.1F),
             .hammerSize = 0.55F,
             .approachTime = index == 0 ? kFirstApproachTime : kApproachTime});
  phase._destructibleWindow = window;
  // Up to the arrow's head, bobbing over the top row of the glass, which reaches half its size past the frame.
  phase._reach = (kOldWindowSize + kWindowMarkerSize) / 2;
  phase._house = rig.plot;
  // Stops a tap that goes through a hole in the glass, so that it is struck at the glass beside the hole.
  Object& pane = phase.GetObject().AddChild("Pane", middle + kForward * 0.06F);
  pane.Add<BoxCollider>(Vec3(kOldWindowSize, kOldWindowSize, 0.02F)).AsTrigger();
  ShowWhile(pane, [phase = Ref(phase)] { return phase->AwaitsTap(); });
  // It shoots from inside, so that the shards fall where they are seen.
  phase._gun = phase.GetObject().AddChild("Gun", middle + kForward * 2.0F).Add<Gun>();
  phase._gun->_impactRadius = 0.1F;
  phase._gun->_strength = 1.3F;
  phase.GetObject().Get<SwitcherObject>()._objectsToDisable.emplace_back(window.GetObject());

  ParticleSettings splinters = DebrisParticles(palette::kSnow);
  splinters.direction = -kForward;
  splinters.speed = 2;
  splinters.size = 0.04F;
  AddBlowEffect(phase, splinters);
}

void AddHouseEffects(DestroyHousePhase& phase, const Rig& rig) {
  ParticleSettings puff = PuffParticles(kDust);
  puff.size *= 3;
  puff.speed *= 2;
  AddBlowEffect(phase, puff);
  ParticleSettings chips = DebrisParticles(palette::kTimber);
  chips.size *= 1.5F;
  AddBlowEffect(phase, chips);

  ParticleSettings cloud = DustParticles(kDust);
  cloud.area = kOldHouseWalls.Size() * Vec3(1.4F, 0.3F, 1.4F);
  cloud.rate *= 1.5F;
  cloud.size *= 5;
  cloud.speed *= 2;
  Object& foot = phase.GetObject().AddChild("Dust", kOldHouseWalls.Center() * Vec3(1, 0.5F, 1));
  PlayWhile(AddParticles(foot, cloud), [phase = Ref(phase)] { return phase->IsCollapsing(); });

  auto& shake = rig.camera.GetObject().Get<CameraShake>();
  rig.hammer.OnHammerBlow.Add(shake, [&shake] { shake.ShakeCamera(0.5F, 0.2F); });
}

void AddHousePhase(const Rig& rig, const OldHouse& house) {
  auto& phase =
      rig.site.AddPhase<DestroyHousePhase>(TypePhaseKey::DESTRUCTION_HOUSE_1, TypeEventID::DESTRUCTION_HOUSE_1);
  std::tie(phase._toHouse, phase._hammerToHouse) = Dress(phase, rig,
                                                         {.shot = kHouseShot,
                                                          .target = {0.3F, 2, -2.4F},
                                                          .markerSize = 1.1F,
                                                          .hammerRest = {2.2F, 1.8F, -3.6F},
                                                          .hammerSize = 1.1F,
                                                          .approachTime = kApproachTime});
  phase._blockPart = house.blocks;
  phase._roof = house.roof;
  phase._bomb = phase.GetObject().AddChild("Bomb").Add<Bomb>();
  phase._bomb->_range = 0.3F;
  phase._bomb->_strength = 2.6F;
  phase._enableToStart = {rig.plot, rig.hammer.GetObject()};
  phase._disableAfteComplete = phase._enableToStart;
  AddHouseEffects(phase, rig);

  // Stops a tap that goes through a hole, so that it breaks something beside the hole and not a wall out of sight.
  Object& shell = phase.GetObject().AddChild("Shell");
  shell.Add<BoxCollider>(kOldHouseWalls).AsTrigger();
  ShowWhile(shell, [phase = Ref(phase)] { return phase->AwaitsTap(); });
}

/// A remote level structure may keep a window's phase and drop the one that takes the house away.
void ClearBeforeBuilding(const Rig& rig) {
  EventManager::StartListening(events::kPreInitNextBuildPhase, rig.plot,
                               [plot = Ref(rig.plot), hammer = Ref(rig.hammer.GetObject())](const EventData& next) {
                                 if (!next.As<DemolitionPhase>()) SetActive({plot, hammer}, false);
                               });
}

}  // namespace

DemolitionPiece::DemolitionPiece(const platform::ContentNode& entry, const HouseShape& /*shape*/)
    : _windows(entry["windows"].Integer(kOldHouseWindows)) {
  entry.AllowOnly({"kind", "windows"});
  if (_windows < 0 || _windows > kOldHouseWindows) entry["windows"].Fail("must be 0, 1 or 2");
}

void DemolitionPiece::Build(HouseSite& site) const {
  const Rig rig = AddRig(site);
  const OldHouse house = AddOldHouse(rig.plot, _windows);
  for (std::size_t i = 0; i < house.windows.size(); ++i) AddWindowPhase(rig, *house.windows[i], i);
  AddHousePhase(rig, house);
  ClearBeforeBuilding(rig);
}

}  // namespace scenes
