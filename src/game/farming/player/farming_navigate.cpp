/*
 * Points an arrow at the front of a list of targets, which shrinks as they report that they are
 * done. One update decides whether the arrow is seen, and the late one turns it.
 */
#include "game/farming/player/farming_navigate.h"

#include "platform/log.h"
#include "engine/physics/collider.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/player/player_movement.h"

namespace game {

using namespace engine;

void FarmingNavigate::OnEnable() {
  _player = GetObject().FindInParents<PlayerMovement>();
  for (const auto& target : _navigateTo)
    target->OnCompleteNavigate.Add(*this, &FarmingNavigate::OnChanceNavigateObject);
}

void FarmingNavigate::OnDisable() {
  for (const auto& target : _navigateTo) {
    if (target) target->OnCompleteNavigate.RemoveAll(*this);
  }
}

Ref<NavigateObject> FarmingNavigate::Target() const {
  return _navigateTo.empty() ? nullptr : _navigateTo.front();
}

void FarmingNavigate::OnUpdate() {
  const auto target = Target();
  if (!target) return;
  const float distance = glm::distance(_container->Position(), target->GetObject().Position());
  // At 0.3 from the target the arrow is hidden, at 0.4 it shows, unless the character is working
  // there.
  _container->SetActive(distance >= MIN_NAVIGATE_DISTANCE && target->IsNavigate);
}

void FarmingNavigate::OnLateUpdate() {
  // Done late, so that the turn the character makes in its own update does not carry the arrow off
  // its heading.
  if (const auto target = Target()) GetObject().SetRotation(_player->HeadingTo(target->GetObject()));
}

void FarmingNavigate::OnChanceNavigateObject(NavigateObject& navigateObject) {
  // The others keep their order: if the second of three is done, the arrow stays on the first.
  std::erase(_navigateTo, Ref(navigateObject));
}

void FarmingNavigate::OnCollisionEnter(Collider& other) {
  platform::LogInfo(other.GetObject().Name());
}

}  // namespace game
