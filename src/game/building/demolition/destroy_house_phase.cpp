/*
 * Runs the house demolition from the approach to the closing popup. Two independent moves start in
 * Init: the arrival of the view readies the targets and allows swings, and the arrival of the
 * hammer starts the counting. Each blow explodes the bomb at the aimed point, and enough
 * demolitions lead to WinPhase. The phase itself ends later, when the house type changes.
 */
#include "game/building/demolition/destroy_house_phase.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/camera/virtual_camera.h"
#include "engine/destruction/destructible.h"
#include "engine/destruction/devices.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/building/utilities/object_translate.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"
#include "game/ui/panels/panel_ids.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

constexpr float kCollapseTime = 2;

void DestroyHousePhase::OnEnable() {
  // Enabling can happen more than once, but one audio source is enough.
  if (!_audioSource) _audioSource = GetObject().Add<AudioSource>();
  EventManager::StartListening(events::kChangeHouseType, *this, &DestroyHousePhase::HideBlock);
}

void DestroyHousePhase::OnDisable() {
  EventManager::StopListening(*this);
}

void DestroyHousePhase::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _hammer->GetObject().SetParent(_camera->GetObject());
  _toHouse->MoveToTarget({*this, &DestroyHousePhase::OnGotMoveHouse});
  _hammerToHouse->MoveToTarget({*this, &DestroyHousePhase::OnGotMoveHammer});
  StartHammering();
}

std::vector<Ref<Destructible>> DestroyHousePhase::Targets() const {
  std::vector<Ref<Destructible>> targets = _blockPart;
  targets.push_back(_roof);
  return targets;
}

Vec3 DestroyHousePhase::Aim(Vec3 point) const {
  const auto standing = NearestStanding(point);
  // With a bomb range of 2, a tap 1.5 from the nearest weak spot stays put, while one 3 away is
  // moved onto that spot.
  if (!standing || glm::distance(*standing, point) <= _bomb->_range) return point;
  return *standing;
}

void DestroyHousePhase::OnGotMoveHouse() {
  Object& roof = _roof->GetObject();
  roof.SetLayer(kDefaultLayer);
  for (const auto& part : roof.Children()) part->SetLayer(kDefaultLayer);
  for (const auto& target : Targets()) target->Initialize();
  if (const auto body = roof.Find<RigidBody>()) body->_constraints = RigidBody::Constraints::kNone;
  AllowSwings();
}

void DestroyHousePhase::OnGotMoveHammer() {
  // The hammer has travelled since its rest position was last taken; without this, a swing would
  // return it to the old place.
  _hammer->ResetInitPosition();
  StartCounting();
}

void DestroyHousePhase::OnUpdate() {
  SwingOnTap(kAnyDistance);
}

void DestroyHousePhase::ApplyDamage(Vec3 point) {
  _bomb->GetObject().SetPosition(point);
  _bomb->Explode();
  SoundBlow(SoundEvents::DESTRUCTION_HOUSE);
}

void DestroyHousePhase::HandleActivationBlocks(Destructible& /*rigid*/) {
  ++_activatedBlocks;
  // The demolished object is not looked at, so the roof counts like a block: with five blocks, the
  // fifth demolition wins. The flag keeps later ones from winning again.
  if (_isStartPhase && std::cmp_equal(_activatedBlocks, _blockPart.size())) WinPhase();
}

void DestroyHousePhase::WinPhase() {
  StopHammering();
  for (const auto& block : _blockPart) {
    if (!block) continue;
    block->Activate();
    block->CollapseBySize(block->_collapseSize);
    block->StartCollapse();
  }
  _collapse =
      StartAsync(After(kCollapseTime, [] { UI::Instance()->OpenWithOptionalEvents(panels::kDemolitionMotivation); }));
}

void DestroyHousePhase::HideBlock() {
  GetObject().SetActive(false);
  HideFragments();
  // Comes last because ending the phase can start the next one within this call.
  EndPhase(this, true);
}

}  // namespace game
