/*
 * Holds what the demolition phases share: a tap is raycast, adjusted by Aim and passed to the
 * hammer, whose blow comes back through a signal to the subclass's ApplyDamage. Demolitions arrive
 * separately, from the destruction manager. Hammering and counting are started apart, so a
 * subclass can begin each at its own moment, but StopHammering ends both.
 */
#include "game/building/demolition/demolition_phase.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/destruction/destructible.h"
#include "engine/destruction/destruction_manager.h"
#include "engine/scene/object.h"
#include "game/building/hints/tutor.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

std::optional<Vec3> DemolitionPhase::NearestStanding(Vec3 point) const {
  std::vector<Vec3> spots;
  for (const auto& target : Targets()) {
    // A target that is gone or has no weak spot left adds nothing, so an empty list means nothing
    // stands.
    if (const auto spot = target ? target->NearestWeakSpot(point) : std::nullopt) spots.push_back(*spot);
  }
  if (spots.empty()) return std::nullopt;
  return std::ranges::min(spots, {}, [point](Vec3 spot) { return glm::distance(spot, point); });
}

void DemolitionPhase::StartHammering() {
  _hammer->OnHammerBlow.Add(*this, &DemolitionPhase::ApplyDamage);
  _isStartPhase = true;
}

void DemolitionPhase::StartCounting() {
  DestructionManager::Instance().OnDemolished().Add(*this, &DemolitionPhase::HandleActivationBlocks);
}

void DemolitionPhase::AllowSwings() {
  _forGetSolution->GetObject().SetActive(true);
  _parent = DestructionManager::Instance().FragmentContainer();
  _hammer->SetInit(true);
}

void DemolitionPhase::StopHammering() {
  _isStartPhase = false;
  DestructionManager::Instance().OnDemolished().RemoveAll(*this);
  // On destruction the hammer may already be gone.
  if (!_hammer) return;
  _hammer->SetInit(false);
  _hammer->OnHammerBlow.RemoveAll(*this);
}

void DemolitionPhase::OnDestroy() {
  // A phase that has already stopped must not do so again, or it would switch off a hammer the
  // next phase may be using.
  if (_isStartPhase) StopHammering();
}

void DemolitionPhase::SwingOnTap(float maxDistance) {
  if (!_isStartPhase || !Input().PointerPressed()) return;
  if (auto hit = RaycastPointer(maxDistance)) {
    hit->point = Aim(hit->point);
    _hammer->ActivateMove(*hit);
  }
}

void DemolitionPhase::SoundBlow(SoundEvents sound) const {
  SoundSystem::Play(sound, _audioSource, 0, PitchJitter());
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void DemolitionPhase::HideFragments() const {
  if (_parent) SetActive(_parent->Children(), false);
}

}  // namespace game
