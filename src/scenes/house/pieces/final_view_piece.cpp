#include "scenes/house/pieces/final_view_piece.h"

#include <utility>

#include "engine/render/particle_system.h"
#include "game/building/final/final_view.h"
#include "game/core/camera/camera_helpers.h"
#include "scenes/house/house_site.h"
#include "scenes/house/phase_rig.h"
#include "scenes/house/sound_cue.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr float kSweep = 22;
constexpr float kGlideTime = 3.2F;
/// Degrees a frame, the way the glide sweeps.
constexpr float kTurnPerFrame = -0.12F;
constexpr Vec3 kYardInView{0.4F, 0, 3};
/// How far from the house the glide runs; only the way that it looks from there counts.
constexpr float kGuideReach = 20;

/// Turns its object to look from one object at another, each frame before the cameras move.
class FacingFrom : public Component {
 public:
  FacingFrom(Ref<Object> from, Ref<Object> toward) : _from(std::move(from)), _toward(std::move(toward)) {}

 private:
  void OnLateUpdate() override { GetObject().SetRotation(LookRotation(_toward->Position() - _from->Position())); }

  Ref<Object> _from;
  Ref<Object> _toward;
};

Object& AddConfetti(Object& parent, const Bounds& house) {
  Object& confetti = parent.AddChild("Confetti");
  confetti.SetActive(false);
  AddSoundCue(confetti, SoundEvents::WIN);
  for (const float x : {house.min.x, house.max.x}) {
    auto& cannon = confetti.AddChild("Cannon", {x, house.max.y * 0.7F, house.min.z - 1}).Add<ParticleSystem>();
    cannon._settings = ConfettiParticles();
    cannon._settings.burst /= 2;
    cannon._settings.spread *= 1.5F;
    cannon._playOnEnable = true;
  }
  return confetti;
}

}  // namespace

FinalViewPiece::FinalViewPiece(const platform::ContentNode& entry, const HouseShape& /*shape*/) {
  entry.AllowOnly({"kind"});
}

void FinalViewPiece::Build(HouseSite& site) const {
  // The garden's row on the progress bar is ticked off as the closing view begins. The key keeps the step in that row
  // without a marker of its own; nothing is stored, so a relaunch passes it again at once.
  site.AddPhaseOn<BuildPhaseDefaultComplet>(site.Root().AddChild("Last tick"), TypePhaseKey::BALCONY_START);

  // Nothing is stored: the plot's record follows at once.
  auto& host = site.AddPhase<BuildPhase>(TypePhaseKey::FINAL_VIEW);
  auto& view = AddChildPhase<FinalView>(host, "View");
  Object& object = view.GetObject();

  const Bounds house = site.Shape().Outline();
  const Bounds seen = house.Including(house.min - kYardInView).Including(house.max + kYardInView * kRight);
  const Shot from{.work = seen, .yaw = kSweep, .pitch = 17};
  const Shot to{.work = seen, .yaw = -kSweep, .pitch = 21};
  // Framed all the way: the glide only turns it, and at every turn it stands where the house and its yard are seen
  // whole, whatever the screen's shape.
  VirtualCamera& camera = Frame(site, view, from);
  Object& middle = object.AddChild("Middle", seen.Center());

  // The glide's ends turn slowly around the house, so the view keeps sweeping on as it glides.
  Object& turntable = object.AddChild("Turntable");
  turntable.SetActive(false);
  view._enableToStart.emplace_back(turntable);
  auto& turn = turntable.Add<CameraGeneralViewRotation>();
  turn._virtualCamera = camera.GetObject();
  turn._pivotRotate = middle;
  turn._speedRotate = kTurnPerFrame;

  const auto guideFor = [&seen](const Shot& shot) { return seen.Center() - shot.Rotation() * kForward * kGuideReach; };
  Object& guide = object.AddChild("Glide", guideFor(from));
  camera.GetObject().Add<FacingFrom>(Ref(guide), Ref(middle));
  auto& glide = guide.Add<AnimationCameraFullBuild>();
  glide._virtualCam = camera;
  glide._startpoint = turntable.AddChild("From", guideFor(from));
  glide._endPoint = turntable.AddChild("To", guideFor(to));
  glide._timeMove = kGlideTime;
  view._camAnimation = glide;
  view._delayEnableConfetti = 0.5F;
  view._confetti = {AddConfetti(object, house)};
}

}  // namespace scenes
