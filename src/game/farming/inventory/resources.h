#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class ResourcesID : std::int32_t { WOOD, BRICKS };
inline constexpr std::array kAllResources{ResourcesID::WOOD, ResourcesID::BRICKS};

/// Also the stored key of its amount.
constexpr std::string_view ResourceName(ResourcesID id) {
  return id == ResourcesID::WOOD ? "WOOD" : "BRICKS";
}

struct BuildingResources {
  ResourcesID ID = ResourcesID::WOOD;
  int Amount = 0;

  void SetResources(int amount) { Amount = amount; }
  bool operator==(const BuildingResources&) const = default;
};

/// A cost, or what is held. The payload, by value, of `events::kLackOfResources`.
using ResourceList = std::vector<BuildingResources>;

struct PhaseResources {
  std::string PhaseID;  ///< As `LowerCasePhaseKeyName` gives it.
  ResourceList Resources;
};

/// All 0 until the remote values arrive.
struct FarmingSettings {
  float woodChopSpeed = 0;  ///< Strokes that fell a tree.
  float woodAmount = 0;     ///< Credited for each item on the table.
  float bricksAmount = 0;
};

}  // namespace game
