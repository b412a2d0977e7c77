#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/farming/inventory/resources.h"

namespace engine {
class Label;
}

namespace game {

/// The counter of the resources held.
class InventoryUI : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Label>> _currentResources;  ///< In the order of the amounts.
  engine::Ref<engine::Object> _container;                     ///< Shown only while farming is on.

  void ChangeCountBoards(const ResourceList& amounts);
  void HandleFarmingEnabled(bool on);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
