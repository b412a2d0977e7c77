#include "game/building/roof/plane_roof.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/building/roof/tool_roof.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

constexpr float kDropHeight = 5;
constexpr int kMaxDestroyedChildren = 100;

void PlaneRoof::OnCreate() {
  _audioSource = GetObject().Add<AudioSourceComponent>();
}

void PlaneRoof::Init(Callback<PlaneRoof&> callback) {
  _callbackTrigger = std::move(callback);
  GetObject().SetActive(true);
  _shadow->SetActive(true);
  // A mirror shows its shadow but leaves its collider off, as another sheet of the chain waits for
  // the tool.
  if (_isMirror) return;
  _collider->SetEnabled(true);
  // A chain that loops ends where it meets this sheet, or a mirror, again.
  for (auto mirror = _mirrorObject; mirror && mirror.Get() != this && !mirror->_isMirror;
       mirror = mirror->_mirrorObject) {
    mirror->DeactivateCollider();
  }
}

bool PlaneRoof::IsWaiting() const {
  return _collider->IsLive();
}

void PlaneRoof::DeactivateCollider() {
  _isMirror = true;
  DisableCollider();
}

void PlaneRoof::DisableCollider() {
  _collider->SetEnabled(false);
}

void PlaneRoof::PlaySound() {
  SoundSystem::TryPlayOneShot(SoundEvents::DRILL);
}

void PlaneRoof::Vibrate() {
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void PlaneRoof::OnTriggerEnter(Collider& other) {
  // The collider is switched off by the first touch, so further contacts with the tool do nothing.
  if (!other.GetObject().FindInParents<ToolRoof>() || !_collider->IsEnabled()) return;
  DisableCollider();
  PlaySound();
  Vibrate();
  // `Arrive` sets the placed flag at once, which ends the walk when a chain loops: with A and B
  // mirroring each other, it stops on meeting A again.
  for (Ref<PlaneRoof> sheet = this; sheet && !sheet->_isPlaced; sheet = sheet->_mirrorObject) sheet->Arrive();
}

void PlaneRoof::Arrive() {
  _isPlaced = true;
  Object& sheet = *_refObjectComplete;
  sheet.SetActive(true);
  _shadow->SetActive(false);
  if (_animation == TypeAnimation::UP_OFFSET) {
    // Read before the sheet is lifted, since this is where the drop must end.
    const Vec3 place = sheet.Position();
    sheet.SetPosition(place + kUp * kDropHeight);
    MoveTo(sheet, place, _timeAnimation).SetEase(Ease::kOutQuad).OnComplete(*this, &PlaneRoof::OnArrived);
  } else {
    sheet.SetLocalScale(kZero);
    ScaleTo(sheet, kOne, _timeAnimation).SetEase(Ease::kInOutBounce).OnComplete(*this, &PlaneRoof::OnArrived);
  }
}

void PlaneRoof::OnArrived() {
  _complete = true;
  EventManager::EmitEvent(events::kRoofPieceComplete, this);
  // Runs for mirrors as well, so each sheet in the chain needs its own `Init` call first.
  _callbackTrigger(*this);
}

void PlaneRoof::InitShadow() {
  // Clears an earlier setup, so that running this again does not pile up shadows and bodies.
  CleareInit();
  Object& object = GetObject();
  _refObjectComplete = object.Child(0);
  object.Add<RigidBody>()._useGravity = false;
  // Cloned while the model is still active. The first child must be the finished sheet, as it
  // serves as both the model and the source of the shadow.
  _shadow = _refObjectComplete->Clone(object);
  _collider = AddFittedBox(*_shadow).AsTrigger();
  if (const auto renderer = _shadow->Find<MeshRenderer>()) renderer->SetMaterial(_materialForShadow);
  _shadow->SetActive(true);
  _refObjectComplete->SetActive(false);
}

void PlaneRoof::CleareInit() {
  if (_refObjectComplete) _refObjectComplete->SetActive(true);
  if (const auto body = GetObject().Find<RigidBody>()) body->Remove();
  if (_shadow) _shadow->DestroyNow();
}

void PlaneRoof::CreateDuplicate() {
  // With a child already there nothing is added, so repeated calls leave a single copy.
  if (GetObject().ChildCount() > 0) return;
  Object& copy = GetObject().Clone(GetObject());
  copy.SetLocalPosition(kZero);
  copy.SetLocalRotation(kNoRotation);
  // The copy is only a model. Left in place, this component would make it a second sheet inside
  // the first.
  copy.Get<PlaneRoof>().Remove();
  copy.SetActive(true);
}

void PlaneRoof::DestroyChilds() {
  // Destroying at once moves the next child to index 0. The cap bounds the loop: of 150 children,
  // 50 would remain.
  for (int i = 0; i < kMaxDestroyedChildren && GetObject().ChildCount() > 0; ++i) GetObject().Child(0).DestroyNow();
}

}  // namespace game
