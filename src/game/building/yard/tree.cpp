/*
 * Holds the tree's model and its tap. TileTree switches the colliders and hands over the chosen
 * model; the first tap starts the lowering, and its end moves the phase on.
 */
#include "game/building/yard/tree.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/building/hints/tutor.h"
#include "game/building/yard/tile_tree.h"

namespace game {

using namespace engine;

constexpr float kLoweringTime = 1;

MeshRenderer& Tree::SkinMashRend() const {
  return *_skinMashRend;
}

bool Tree::AwaitsTap() const {
  return _colliderMoveDrag->IsLive();
}

void Tree::SelectTree(const ObjectTemplate& look) {
  // Destroyed at once, so that the hint search below cannot find one belonging to the old model.
  _skinMashRend->GetObject().DestroyNow();
  _skinMashRend = look.Instantiate(GetObject()).FindInChildren<MeshRenderer>();
  _skinMashRend->SetBlendShapeWeight(0, kSeedlingWeight);
  _tutor = GetObject().FindInChildren<TutorPointConrolled>(Search::kIncludeInactive);
  if (_tutor) _tutor->GetObject().SetActive(true);
}

void Tree::ColliderEnable(bool enable) const {
  _colliderMoveDrag->SetEnabled(enable);
  _colliderTrigger->SetEnabled(enable);
}

void Tree::OnTouchDown() {
  // The flag is set by the first tap and not cleared here, so later taps do nothing.
  if (std::exchange(_didTrigger, true)) return;
  if (_tutor) _tutor->GetObject().SetActive(false);
  _colliderMoveDrag->SetEnabled(false);
  _colliderTrigger->SetEnabled(true);
  MoveToTarget();
}

void Tree::MoveToTarget() {
  MoveTo(GetObject(), _targetMove->Position(), kLoweringTime).OnComplete(*this, [this] {
    // Needs a TileTree above this object; from TREE_DOWN this leads to TREE_GROW.
    GetObject().FindInParents<TileTree>()->NextStage();
  });
}

}  // namespace game
