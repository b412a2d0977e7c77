#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class PhaseOfferAccessType : std::int32_t { FREE, COIN, ADS };

/// One item of a choice, and how it is taken.
struct PhaseOffer {
  PhaseOfferAccessType Type = PhaseOfferAccessType::FREE;
  std::string ItemId;
  int Cost = 0;
};

/// The offers of one selection on one plot.
struct PhaseOfferPlacement {
  static constexpr std::string_view kRemoteKey = "meta_phases_price";
  /// As a `LandID`; so is the empty text.
  static constexpr std::string_view kEveryLand = "EVERY_LAND";

  std::string ID;
  std::string LandID;
  std::vector<PhaseOffer> Entries;
};

/// The offers of one phase.
struct LandMechanic {
  std::string Id;
  std::vector<PhaseOffer> Items;
};

/// The offers of one plot.
struct MetaObjects {
  static constexpr std::string_view kRemoteKey = "meta_objects";

  std::string LandId;
  std::vector<LandMechanic> Mechanics;
};

// The remote lists. One that is absent is empty; so is one that does not parse, which is logged.
std::vector<PhaseOfferPlacement> RemotePhaseOfferPlacements();
std::vector<MetaObjects> RemoteMetaObjects();

}  // namespace game
