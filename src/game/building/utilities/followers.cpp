/*
 * Keeps objects placed relative to others: by copying a position, by easing onto the surface
 * below, or by changing the parent.
 */
#include "game/building/utilities/followers.h"

namespace game {

using namespace engine;

constexpr float kRayLift = 10;
constexpr float kRayLength = 100;

void TransformSoftChild::OnUpdate() {
  if (!_softParent) return;
  GetObject().SetPosition(_softParent->Position() + _localOffset);
  if (_rotateAtParent) GetObject().SetRotation(_softParent->Rotation());
}

std::optional<RayHit> SurfaceBelow(Vec3 point, int layer) {
  // Starting 10 units up lets a point slightly under the surface still meet it; the ray ends 90
  // units below the point.
  return Raycast({point + kUp * kRayLift, -kUp}, kRayLength, MaskOf(layer));
}

void RaycasterHitView::OnFixedUpdate() {
  if (!_renderView) return;
  Object& view = *_renderView;
  const auto hit = SurfaceBelow(view.Position(), LayerNamed(_layerCollision));
  if (!hit) return;
  // Each step covers a share of what remains: at 0.3, a gap of 1 becomes 0.7, then 0.49.
  view.SetPose(Lerp(view.Position(), hit->point + _renderOffset, _lerpSpeedPosition),
               LookRotation(Lerp(view.Forward(), -hit->normal, _lerpSpeedRotation)));
}

void ParentChanger::OnEnable() {
  if (_subject && _parent && _subject->Parent().Get() != _parent.Get()) _subject->SetParent(*_parent);
}

}  // namespace game
