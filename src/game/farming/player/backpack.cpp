/*
 * Holds the carried items as a stack, last in and first out, whose size picks the next slot.
 */
#include "game/farming/player/backpack.h"

#include "engine/physics/collider.h"

namespace game {

using namespace engine;

Ref<Backpack> Backpack::Of(const Collider& collider) {
  return collider.GetObject().Find<Backpack>();
}

void Backpack::Stack(Object& item, const std::vector<Ref<Object>>& slots) {
  // The count is the index in either list: with two logs held, a board goes to the third board
  // point.
  if (_inventory.size() < slots.size()) SetInventoryPosition(item, *slots[_inventory.size()]);
}

void Backpack::SetInventoryPosition(Object& item, Object& slot) {
  item.SetPose(slot.Position(), slot.Rotation());
  item.SetParent(slot);
  _inventory.emplace_back(item);
}

Ref<Object> Backpack::TakeFromInventory() {
  if (_inventory.empty()) return {};
  // Copied first, because `pop_back` destroys the stored reference.
  const Ref<Object> top = _inventory.back();
  _inventory.pop_back();
  return top;
}

}  // namespace game
