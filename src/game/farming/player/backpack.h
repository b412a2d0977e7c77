#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// The stack on the character's back. Items of both kinds share one count; one that finds no slot stays where it is.
class Backpack : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _logPoints;    ///< For raw items, from the bottom up.
  std::vector<engine::Ref<engine::Object>> _boardPoints;  ///< For products.

  /// The backpack on a collider's object, if it is the character's.
  static engine::Ref<Backpack> Of(const engine::Collider& collider);

  void AddLogToBackpack(engine::Object& item) { Stack(item, _logPoints); }
  void AddBoardToBackpack(engine::Object& item) { Stack(item, _boardPoints); }
  void SetInventoryPosition(engine::Object& item, engine::Object& slot);
  /// The top item, or none. It is left on its slot for the receiver to move.
  engine::Ref<engine::Object> TakeFromInventory();

  int Count() const { return static_cast<int>(_inventory.size()); }

 private:
  void Stack(engine::Object& item, const std::vector<engine::Ref<engine::Object>>& slots);

  std::vector<engine::Ref<engine::Object>> _inventory;
};

}  // namespace game
