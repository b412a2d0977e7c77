#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/economy/offers.h"
#include "game/ui/choice/item_select.h"

namespace game {

/// An item as the menu offers it.
struct Choice {
  engine::Ref<ItemSelect> item;
  int price = 0;
  PhaseOfferAccessType type = PhaseOfferAccessType::FREE;
};

/// What the two remote lists offer on the current plot. They are read on first use and then kept; one that is missing
/// or unreadable offers nothing.
class OfferBook {
 public:
  /// The number of offers for a phase, whose name is matched ignoring case.
  std::size_t CountFor(std::string_view phase);
  bool NamesOnlyTheFirstWall();
  /// The current phase's offers if it has any, else the placement for the request's selection. Where these give no
  /// usable list, the request's own items.
  std::vector<Choice> ChoicesFor(const DataSelect& request, const ItemStorage& storage);

 private:
  void ParseRemoteConfig();
  std::span<const LandMechanic> Mechanics();
  std::vector<Choice> FromMechanic(const DataSelect& request, const ItemStorage& storage);
  std::vector<Choice> FromPlacement(const DataSelect& request, const ItemStorage& storage) const;

  std::vector<PhaseOfferPlacement> _phaseOfferPlacements;
  std::optional<std::vector<MetaObjects>> _metaObjectsList;
};

}  // namespace game
