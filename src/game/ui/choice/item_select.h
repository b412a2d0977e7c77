#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"

namespace game {

/// Something the player can pick in a choice menu. Items are made once for the run and referred to weakly. A phase
/// reads the pick from the item's event with `data.As<ItemSelectBrick>()`.
class ItemSelect : public engine::Entity {
 public:
  // Set by the designer.
  std::string _keyEvent;  ///< The bus event raised when it is picked.
  std::string _itemId;    ///< What remote offers call it.
  engine::TexturePtr _iconPreview;

  const std::string& KeyEvent() const { return _keyEvent; }
  const std::string& ItemID() const { return _itemId; }
  const engine::TexturePtr& IconPreview() const { return _iconPreview; }
  /// The payload of the picked event.
  virtual engine::Ref<ItemSelect> Data() { return this; }
};

class ItemSelectBrick : public ItemSelect {
 public:
  engine::ObjectTemplate prefBrick;
  engine::ObjectTemplate prefSmallBrick;
  engine::MaterialPtr material;

  const engine::ObjectTemplate& PrefBrick() const { return prefBrick; }
  const engine::ObjectTemplate& PrefSmallBrick() const { return prefSmallBrick; }
  const engine::MaterialPtr& Material() const { return material; }
};

class ItemSelectColor : public ItemSelect {
 public:
  engine::Color _color;

  engine::Color Color() const { return _color; }
};

class ItemSelectedSideWalk : public ItemSelect {
 public:
  engine::ObjectTemplate prefSideWalk;
  engine::ObjectTemplate prefSmallSideWalk;
  engine::MaterialPtr material;

  const engine::ObjectTemplate& PrefSideWalk() const { return prefSideWalk; }
  const engine::ObjectTemplate& PrefSmallBrick() const { return prefSmallSideWalk; }
  const engine::MaterialPtr& Material() const { return material; }
};

class ItemSelectObject : public ItemSelect {
 public:
  engine::ObjectTemplate _prefObject;

  const engine::ObjectTemplate& PrefObject() const { return _prefObject; }
};

class ItemSelectInt : public ItemSelect {
 public:
  int _value = 0;

  int Value() const { return _value; }
};

/// One look for every door, window and small window.
class ItemSelectWindows : public ItemSelect {
 public:
  engine::ObjectTemplate prefWindow;
  engine::ObjectTemplate prefSmallWindow;
  engine::ObjectTemplate prefDoor;

  const engine::ObjectTemplate& PrefWindow() const { return prefWindow; }
  const engine::ObjectTemplate& PrefSmallWindow() const { return prefSmallWindow; }
  const engine::ObjectTemplate& PrefDoor() const { return prefDoor; }
};

/// A phase's request for a choice; the payload, by value, of the two events that open a menu.
struct DataSelect {
  std::string _reward_key_event;  ///< Reported to analytics with the pick.
  std::string _selectionID;
  std::vector<engine::Ref<ItemSelect>> _items;

  const std::string& RewardKeyEvent() const { return _reward_key_event; }
  const std::string& SelectionID() const { return _selectionID; }
  void SetSelectionID(std::string id) { _selectionID = std::move(id); }
  const std::vector<engine::Ref<ItemSelect>>& Items() const { return _items; }
};

/// Every item, for the menus to search by id.
struct ItemStorage {
  std::vector<engine::Ref<ItemSelect>> Items;
};

/// Every piece of furniture that can be chosen.
struct InteriorDataContainer {
  std::vector<engine::Ref<ItemSelectObject>> itemSelectObjects;
};

}  // namespace game
