#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

class NavigateObject;
class PlayerMovement;

/// The arrow, on a child of the character. It turns its object toward the first target that is not done.
class FarmingNavigate : public engine::Component {
 public:
  static constexpr float MIN_NAVIGATE_DISTANCE = 0.4F;

  // Set by the scene.
  engine::Ref<engine::Object> _container;  ///< What is seen of the arrow.
  std::vector<engine::Ref<NavigateObject>> _navigateTo;

  /// None when all are done.
  engine::Ref<NavigateObject> Target() const;
  /// Drops a target, wherever it stands in the list.
  void OnChanceNavigateObject(NavigateObject& navigateObject);

  void OnCollisionEnter(engine::Collider& other) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  engine::Ref<PlayerMovement> _player;
};

}  // namespace game
