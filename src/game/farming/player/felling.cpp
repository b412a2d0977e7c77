/*
 * Runs the axe and the shovel through one cycle. Entering a trigger stores the place, updates
 * start the animation once the character stands still, and animation events do the work. Leaving
 * the trigger or finishing the place ends in `StopAnimation`, which clears the stored place and
 * resets the animator.
 */
#include "game/farming/player/felling.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/farming/handling.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/player/player_movement.h"
#include "game/farming/steps/chop_phase.h"
#include "game/farming/steps/clay.h"

namespace game {

using namespace engine;

void FarmingTool::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
  _playerMovement = GetObject().Find<PlayerMovement>();
  _animator = GetObject().Find<Animator>();
}

void FarmingTool::Reach(const Component& place) {
  _navigateObject = place.GetObject().Find<NavigateObject>();
  // Hides the arrow during the work. The place must have a `NavigateObject`, as it is used at
  // once.
  _navigateObject->IsNavigate = false;
}

void FarmingTool::OnTriggerExit(Collider& /*other*/) {
  // Only the tool that has reached a place holds a target, so the other one on the character does
  // not react.
  if (_navigateObject) StopAnimation();
}

void FarmingTool::StopAnimation() {
  if (const auto target = std::exchange(_navigateObject, {})) target->IsNavigate = true;
}

void FellingTree::OnTriggerEnter(Collider& other) {
  const auto tree = other.GetObject().Find<FarmingTree>();
  if (!tree) return;
  _currentTree = tree;
  Reach(*tree);
}

void FellingTree::OnUpdate() {
  if (!_currentTree || !_playerMovement->IsPlayerStay()) return;
  _animator->SetBool(kChop, true);
  GetObject().SetRotation(_playerMovement->HeadingTo(_currentTree->GetObject()));
}

void FellingTree::AxBlow() {
  // The event can still come from a clip that plays on after `StopAnimation` has cleared the tree.
  if (!_currentTree) return;
  Knock(SoundEvents::FELLING_TREE, _audioSource);
  _currentTree->HittingTheTree(*_backpack);
  // True from the felling blow on, so the chopping ends while the tree is still falling.
  if (_currentTree->IsCutDown()) StopAnimation();
}

void FellingTree::StopAnimation() {
  FarmingTool::StopAnimation();
  _currentTree = {};
  _animator->SetBool(kChop, false);
}

void FellingClay::OnTriggerEnter(Collider& other) {
  const auto clay = other.GetObject().Find<Clay>();
  if (!clay) return;
  _clay = clay;
  Reach(*clay);
}

void FellingClay::OnUpdate() {
  if (!_clay || !_playerMovement->IsPlayerStay()) return;
  // The trigger is set once for each spell of digging, though this runs every frame;
  // `StopAnimation` arms it again.
  if (!std::exchange(_isStartDig, true)) _animator->SetTrigger(kStartDig);
  _animator->SetBool(kDig, true);
}

void FellingClay::Dig() {
  if (!_clay || _clay->IsDugOut()) return;
  Knock(SoundEvents::FELLING_TREE, _audioSource);
  // Must come before the dig, which puts the new block into this backpack.
  _clay->_backpack = _backpack;
  _clay->IncreaseCountClayBlocks();
  if (_clay->IsDugOut()) StopAnimation();
}

void FellingClay::StopAnimation() {
  FarmingTool::StopAnimation();
  _clay = {};
  _isStartDig = false;
  // A trigger that no transition has used yet would bring the shovel out at the next halt, wherever that is.
  _animator->ResetTrigger(kStartDig);
  _animator->SetBool(kDig, false);
  HoldShovel(false);
}

void FellingClay::HoldShovel(bool inHand) {
  // Just one of the two shovels is shown at a time.
  _shovel->SetActive(inHand);
  _backpackShovel->SetActive(!inHand);
}

}  // namespace game
