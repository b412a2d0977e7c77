#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/publisher/quillon/varion/varion_config.h"

namespace game {

class EventData;

/// One entry of the remote level structure: a plot and its phases in order.
struct DataBuildManagerConfig {
  std::string levelID;
  std::optional<std::vector<std::string>> level_structure;
};

/// What the configurators of cities and of houses share: the remote level structure, kept current.
class StructureConfigurator : public engine::Component {
 public:
  static constexpr std::string_view LEVELS_STRUCTURE = "levels_structure";

  // Set by the scene.
  bool _enableDebug = false;
  std::vector<DataBuildManagerConfig> _debugStruct;  ///< Emptied by every configuration.

  /// Writes `_debugStruct` to the error log.
  void Show() const;

 protected:
  /// Empty when there is none, and when it does not parse, which is logged.
  std::vector<DataBuildManagerConfig> ReadStructure();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateConfig();
  void OnFetchConfig(const EventData& config);

  std::optional<VarionConfig> _config;
};

}  // namespace game
