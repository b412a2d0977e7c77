/*
 * Holds the looks that a player can choose from and picks out those that a house offers.
 * `_entries` owns the items; the storage and the lists that All() and Read() give out refer to
 * them, so they depend on the catalog staying alive. AddAllLooks() fills it in the constructor,
 * and Looks() hands it out as const.
 */
#include "scenes/house/look_catalog.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/content_node.h"
#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/events/events.h"
#include "game/core/looks/land.h"
#include "scenes/house/pieces/pieces.h"

namespace scenes {

using namespace engine;
using namespace game;

LookCatalog::LookCatalog() {
  AddAllLooks(*this);
}

ItemSelect& LookCatalog::Keep(std::string_view family, std::string_view name, std::string_view keyEvent,
                              std::unique_ptr<ItemSelect> item) {
  item->_itemId = fmt::format("{}_{}", family, name);
  item->_keyEvent = keyEvent;
  // The item stays at its address on the heap while its pointer moves into `_entries`, and again
  // when that vector grows, so this reference keeps its target.
  _storage->Items.emplace_back(*item);
  _entries.push_back({std::string(family), std::string(name), std::move(item)});
  return *_entries.back().item;
}

ObjectTemplate LookCatalog::AddSaveable(std::string name, ObjectTemplate::Builder builder) {
  // A plot stores a template by this name, so two alike could not be told apart.
  if (std::ranges::find(_saveable, name, &ObjectTemplate::Name) != _saveable.end()) {
    throw std::logic_error("Two saveable looks are named " + name);
  }
  return _saveable.emplace_back(std::move(name), std::move(builder));
}

ObjectTemplate LookCatalog::AddSaveableModel(std::string name, std::function<MeshPtr()> model) {
  return AddSaveable(std::move(name), [model = std::move(model)](Object& root) { ShowMesh(root, model()); });
}

std::vector<Ref<ItemSelect>> LookCatalog::All(std::string_view family) const {
  std::vector<Ref<ItemSelect>> all;
  for (const Entry& entry : _entries) {
    if (entry.family == family) all.emplace_back(*entry.item);
  }
  return all;
}

std::vector<Ref<ItemSelect>> LookCatalog::Read(const platform::ContentNode& names, std::string_view family) const {
  std::vector<Ref<ItemSelect>> all = All(family);
  if (!names.Exists()) return all;

  std::string known;
  for (const Entry& entry : _entries) {
    if (entry.family == family) known += (known.empty() ? "" : ", ") + entry.name;
  }
  std::vector<Ref<ItemSelect>> looks;
  for (const platform::ContentNode& name : names.Items()) {
    // "cobble" in the family "sidewalk" asks for "sidewalk_cobble".
    const std::string id = fmt::format("{}_{}", family, name.Text());
    const auto found = std::ranges::find_if(all, [&](const Ref<ItemSelect>& item) { return item->ItemID() == id; });
    if (found == all.end()) name.Fail("must be one of " + known);
    // In the order of the list, not of the catalog, since the first look is the house's default.
    looks.push_back(*found);
  }
  if (looks.empty()) names.Fail("needs at least one look");
  return looks;
}

InteriorDataContainer LookCatalog::Furniture() const {
  InteriorDataContainer furniture;
  for (const auto& item : _storage->Items) {
    if (item->KeyEvent() == events::kSelectedInterior)
      furniture.itemSelectObjects.push_back(item.As<ItemSelectObject>());
  }
  return furniture;
}

const LookCatalog& Looks() {
  return Slot<LookCatalog>();
}

// The search includes what is switched off. Needs a template with at least one MeshRenderer below
// it.
MeshPtr MeshOf(const ObjectTemplate& look) {
  return look.Prototype().FindInChildren<MeshRenderer>(Search::kIncludeInactive)->SharedMesh();
}

ObjectTemplate ChosenLook(const Land& land, const std::string& saveId, const ObjectTemplate& fallback) {
  const ObjectTemplate stored = land.TryLoadPref(saveId);
  return stored ? stored : fallback;
}

}  // namespace scenes
