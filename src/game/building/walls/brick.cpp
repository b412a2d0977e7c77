/*
 * Carries a brick from its marker to its finished place, one step per accepted touch.
 * OnTriggerStay accepts a touch only while the wall stands at the same step; NextStage then lets
 * SetState change what is visible and reports to the wall. The flight is the exception: its
 * collider is off, and the end of the movement takes the next step. The free functions group
 * bricks into lines by height and re-parent them, and a separate component varies their shade.
 */
#include "game/building/walls/brick.h"

#include <map>
#include <utility>

#include "platform/log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/building/walls/putty_knife_job.h"
#include "game/building/walls/solution_piece.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFlightTime = 0.5F;
constexpr float kLeastSkew = 10;
constexpr float kMostSkew = 20;
constexpr float kLinesPerUnit = 1000;
constexpr float kMostShade = 0.05F;

// Leaves out everything between -10 and 10, so that the brick visibly needs straightening.
float RandomSkew() {
  const bool clockwise = Random().Range(0, 1) > 0.5F;
  return clockwise ? Random().Range(kLeastSkew, kMostSkew) : Random().Range(-kMostSkew, -kLeastSkew);
}

}  // namespace

void Brick::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
  _ui->SetActive(false);
}

void Brick::Init(WallStage& wall) {
  _wall = wall;
  HideAll();
}

void Brick::OnTriggerStay(Collider& other) {
  const auto knife = other.GetObject().Find<PuttiKnifeJobBricks>();
  if (!knife || !_collider->IsEnabled()) return;
  _knife = knife;
  // This comes before the wall's test, so the hints go even when the brick has to wait for its
  // line.
  knife->DeactivateTutor();
  if (!_wall || _wall->CurrentState() != _currentState) return;
  if (_currentState == TypeStateBrick::BRICK_PUTT) {
    SoundSystem::Play(SoundEvents::BRICK_ALIGN, _audioSource, 0, PitchJitter());
    Vibrate();
  }
  NextStage();
}

void Brick::NextStage() {
  SetState(StepAfter(_currentState));
  _wall->CheckStateCurrentLineBricks(*this);
}

void Brick::SetState(TypeStateBrick state) {
  switch (state) {
    case TypeStateBrick::DISABLE: HideAll(); break;
    case TypeStateBrick::UI:
      Show({.collider = true, .marker = true});
      _solution->GetObject().SetActive(false);
      break;
    case TypeStateBrick::SOLUTION:
      Show({.collider = true});
      _solution->GetObject().SetActive(true);
      SoundSystem::Play(SoundEvents::SOLUTION_PUT, _audioSource);
      Vibrate();
      break;
    case TypeStateBrick::SMEAR:
      Show({.collider = true});
      _solution->GetObject().SetActive(true);
      _solution->Smear();
      break;
    case TypeStateBrick::BRICK_FLY:
      Show({.model = true});
      _solution->DisableAllMeshes();
      Fly();
      break;
    // The mortar needs no call here, because its meshes were already switched off for the flight.
    case TypeStateBrick::BRICK_PUTT: Show({.model = true, .collider = true}); break;
    case TypeStateBrick::BRICK_COMPLETE:
      Show({.model = true});
      _solution->DisableAllMeshes();
      Straighten();
      break;
    default: platform::LogError("Not found state");
  }
  // The step is stored before the signal, so that listeners and, in NextStage, the wall read the
  // new one.
  _currentState = state;
  StateChanged(state);
}

void Brick::Show(Shown shown) const {
  _render->GetObject().SetActive(shown.model);
  _collider->SetEnabled(shown.collider);
  _ui->SetActive(shown.marker);
}

void Brick::HideAll() const {
  Show({});
  _solution->GetObject().SetActive(false);
}

void Brick::Fly() {
  SoundSystem::Play(SoundEvents::BRICK_PUTT_ON, _audioSource, 0, PitchJitter());
  Vibrate();
  Object& model = _render->GetObject();
  // The target is worked out before SetPose moves the model and changes its local height. A brick
  // at height 2 with its model 0.1 above it gives 2.1.
  const Vec3 place = GetObject().Position() + kUp * model.LocalPosition().y;
  if (_knife) model.SetPose(_knife->GetObject().Position(), _knife->GetObject().Rotation());
  RotateTo(model, GetObject().Rotation() * AngleAxis(RandomSkew(), kUp), kFlightTime);
  MoveTo(model, place, kFlightTime).OnComplete(*this, &Brick::NextStage);
}

void Brick::Straighten() const {
  Object& model = _render->GetObject();
  // Re-parenting makes it the last child, so one that is in place is left first.
  if (model.Parent().Get() != &GetObject()) model.SetParent(GetObject());
  // No local rotation means in line with the brick only while the brick is the parent. This takes
  // away the skew that the flight left.
  model.SetLocalRotation(kNoRotation);
  if (_knife) _knife->PlayTookAnimation();
}

void Brick::Vibrate() {
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

MeshRenderer& Brick::Model() const {
  // Several steps switch the model's object off, so the search has to include inactive ones.
  return *GetObject().FindInChildren<MeshRenderer>(Search::kIncludeInactive);
}

void Brick::PullMeshRenderer() const {
  // The model has to leave first, or it would be destroyed along with the brick.
  Model().GetObject().SetParent(*GetObject().Parent());
  GetObject().DestroyNow();
}

std::vector<Bricks> FiltrationBricks(const Bricks& bricks) {
  std::map<int, Bricks> byHeight;
  for (const auto& brick : bricks) {
    // The cast drops the fraction: heights 0.2504 and 0.2509 both become 250 and share a line,
    // while 0.2516 becomes 251. The map's ascending keys put the lowest line first.
    byHeight[static_cast<int>(brick->GetObject().Position().y * kLinesPerUnit)].push_back(brick);
  }
  std::vector<Bricks> lines;
  lines.reserve(byHeight.size());
  for (auto& [height, line] : byHeight) lines.push_back(std::move(line));
  return lines;
}

void SetParentOf(const Bricks& bricks, Object& parent) {
  for (const auto& brick : bricks) brick->GetObject().SetParent(parent);
}

void RandBricksColor::OnStart() {
  for (const auto& renderer : SceneRoot().FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    const Object& object = renderer->GetObject();
    if (object.Tag() != kBrick || object.Name() != kBrick) continue;
    renderer->Values().SetFloat(kRandomShade, Random().Range(-kMostShade, kMostShade));
  }
}

}  // namespace game
