/*
 * Drives a bolt with two tweens, one turning and one sinking, which are created paused and then
 * played and paused together. `Init` must come first, since it creates them and finds the
 * renderer. The end of the sinking tween finishes the bolt.
 */
#include "game/building/openings/screw_view.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

constexpr Vec3 kHalfTurn{180, 0, 0};
constexpr float kHighlightWidth = 0.007F;

void ScrewView::Init(float duration) {
  Object& bolt = GetObject();
  _renderer = bolt.Find<MeshRenderer>();
  _currentDuration = duration > 0 ? duration : _defaultDuration;
  _rotationTween = RotateBy(bolt, kHalfTurn, _currentDuration, Space::kLocal).Pause();
  // The goal is fixed here from the current position: a bolt at x 0.5 ends at 0.4.
  _movingTween = MoveAxisTo(bolt, Axis::kX, bolt.LocalPosition().x - kTravel, _currentDuration, Space::kLocal)
                     .OnComplete(*this, &ScrewView::SetUninteractable)
                     .Pause();
  IsInteractable = true;
  TurnOnHighlight();
}

void ScrewView::PlayAnimation() {
  if (!IsInteractable) return;
  IsAnimate = true;
  _rotationTween.Play();
  _movingTween.Play();
}

void ScrewView::PauseAnimation() {
  IsAnimate = false;
  _rotationTween.Pause();
  _movingTween.Pause();
}

void ScrewView::TurnOnHighlight() {
  _renderer->OwnMaterial().SetFloat(OutlineExtrusion, kHighlightWidth);
}

void ScrewView::TurnOffHighlight() {
  _renderer->OwnMaterial().SetFloat(OutlineExtrusion, 0);
}

void ScrewView::SetUninteractable() {
  TurnOffHighlight();
  // Cleared before the signal, because the listening stage looks at this flag to see whether bolts
  // remain.
  IsInteractable = false;
  PauseAnimation();
  OnInteracted(*this);
}

}  // namespace game
