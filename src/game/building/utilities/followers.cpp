#include "game/building/utilities/followers.h"

#include "engine/physics/queries.h"

namespace game {

using namespace engine;

constexpr float kRayLift = 10;
constexpr float kRayLength = 100;

void TransformSoftChild::OnUpdate() {
  if (!_softParent) return;
  GetObject().SetPosition(_softParent->Position() + _localOffset);
  if (_rotateAtParent) GetObject().SetRotation(_softParent->Rotation());
}

void RaycasterHitView::OnFixedUpdate() {
  if (!_renderView) return;
  Object& view = *_renderView;
  const auto hit = Raycast({view.Position() + kUp * kRayLift, -kUp}, kRayLength, MaskOf(LayerNamed(_layerCollision)));
  if (!hit) return;
  view.SetPose(Lerp(view.Position(), hit->point + _renderOffset, _lerpSpeedPosition),
               LookRotation(Lerp(view.Forward(), -hit->normal, _lerpSpeedRotation)));
}

void ParentChanger::OnEnable() {
  if (_subject && _parent) _subject->SetParent(*_parent);
}

}  // namespace game
