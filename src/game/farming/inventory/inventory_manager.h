#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "game/core/util/singleton.h"
#include "game/farming/inventory/resources.h"

namespace game {

/// The wood and bricks held, what each phase costs, and the farming tuning. With farming off it holds nothing.
class InventoryManager : public SingletonPersistent<InventoryManager> {
 public:
  static constexpr std::string_view FARMING_INTERS = "farming_inters";
  static constexpr std::string_view MECHANIC_RESOURCES = "mechanic_resources";
  static constexpr std::string_view FARMING_ENABLE = "farming_enable";
  static constexpr std::string_view MECHANIC_RESOURCES_ONSTART = "mechanic_resources_onstart";
  static constexpr std::string_view FARMING_SETTINGS = "farming_settings";

  /// After every payment and credit, with what is held.
  engine::Signal<const ResourceList&> OnChangeInventory;
  /// After a configuration has arrived.
  engine::Signal<bool> OnFarmingEnabled;

  /// True from setting out for a farming scene until the city has reopened the plot.
  static bool IsFarming();
  static void SetIsFarming(bool farming);

  bool FarmingEnabled() const { return _farmingEnabled; }
  bool EnableFarmingInters() const { return _enableFarmingInters; }
  /// With farming on, these two have one entry for each resource, in the order of their ids.
  const ResourceList& StartResources() const { return _startResources; }
  const ResourceList& CurrentResources() const { return _currentResources; }
  const std::vector<game::PhaseResources>& PhaseResources() const { return _phaseResources; }

  /// None for a phase without a cost.
  std::optional<ResourceList> GetPhaseResources(std::string_view phaseID) const;
  /// A field of `FarmingSettings` by name; 0 when there is none.
  float GetFarmingParameter(std::string_view name) const;
  /// No wood, when nothing of that kind is held.
  BuildingResources GetCurrentResourcesFromID(ResourcesID id) const;
  /// The first resource of which less is held than `cost` asks for in all, with that amount.
  std::optional<BuildingResources> FirstShortage(const ResourceList& cost) const;

  /// A shortage raises `events::kLackOfResources`; a negative amount fails without it.
  bool CheckResourcesForFullPhase(const ResourceList& requested) const;
  /// Pays all of the cost or, failing as the check does, none of it.
  bool TryMinusCountBoards(const ResourceList& cost);
  /// A negative credit is ignored.
  void AddCountBoards(BuildingResources credit);
  /// With farming off, stores again what was stored at launch, so that a restart does not lose it.
  void SaveResources() const;
  void UpdateResources();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ReadConfiguration();
  void CheckFarmingEnabled();
  void GetStartResources();
  void GetRequiredResources();
  void GetFarmingSetting();
  void CheckFarmingInters();
  void Change(ResourcesID id, int delta);
  void Announce() const;

  ResourceList _startResources;
  ResourceList _currentResources;
  ResourceList _dormantResources;
  std::vector<game::PhaseResources> _phaseResources;
  FarmingSettings _farmingSettings;
  bool _farmingEnabled = false;
  bool _enableFarmingInters = false;
};

}  // namespace game
