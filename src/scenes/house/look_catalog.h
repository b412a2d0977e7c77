#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"
#include "game/ui/choice/item_select.h"

namespace game {
class Land;
}
namespace platform {
class ContentNode;
}

namespace scenes {

/// Every look that the player can choose, made once a launch. A look belongs to a family and its id is the two joined:
/// "sidewalk_cobble". Reached through `Looks()`.
class LookCatalog {
 public:
  LookCatalog();

  /// A new item that raises `keyEvent` when it is picked.
  template <class Item>
  Item& Add(std::string_view family, std::string_view name, std::string_view keyEvent) {
    return static_cast<Item&>(Keep(family, name, keyEvent, std::make_unique<Item>()));
  }
  /// A template whose name can be stored with a plot. The name must be unique; an item's own id is the usual one.
  engine::ObjectTemplate AddSaveable(std::string name, engine::ObjectTemplate::Builder builder);
  /// The same for a template that shows one model, which is made when it is first needed.
  engine::ObjectTemplate AddSaveableModel(std::string name, std::function<engine::MeshPtr()> model);

  std::vector<engine::Ref<game::ItemSelect>> All(std::string_view family) const;
  /// The looks of `family` that a list of names in a house's description asks for; all of them when it is absent.
  /// The first is the one that the house wears until the player chooses.
  std::vector<engine::Ref<game::ItemSelect>> Read(const platform::ContentNode& names, std::string_view family) const;

  std::shared_ptr<const game::ItemStorage> Storage() const { return _storage; }
  game::InteriorDataContainer Furniture() const;
  const std::vector<engine::ObjectTemplate>& Saveable() const { return _saveable; }

 private:
  struct Entry {
    std::string family;
    std::string name;
    std::unique_ptr<game::ItemSelect> item;
  };

  game::ItemSelect& Keep(std::string_view family, std::string_view name, std::string_view keyEvent,
                         std::unique_ptr<game::ItemSelect> item);

  std::vector<Entry> _entries;
  std::shared_ptr<game::ItemStorage> _storage = std::make_shared<game::ItemStorage>();
  std::vector<engine::ObjectTemplate> _saveable;
};

const LookCatalog& Looks();

/// The mesh of a template's first model.
engine::MeshPtr MeshOf(const engine::ObjectTemplate& look);
/// What the plot has stored under `saveId`, else `fallback`.
engine::ObjectTemplate ChosenLook(const game::Land& land, const std::string& saveId,
                                  const engine::ObjectTemplate& fallback);

}  // namespace scenes
