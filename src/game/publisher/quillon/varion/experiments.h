#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/publisher/quillon/varion/condition_checkers.h"
#include "game/publisher/quillon/varion/parameter.h"

namespace game {

class VarionStorage;

/// A collecting experiment keeps its players and takes no new ones.
enum class ExperimentStatus : std::uint8_t { running, collecting, skipped };

struct ExperimentVariantParameter {
  explicit ExperimentVariantParameter(const platform::Json& data);

  std::string Key;
  platform::Json Value;
  bool UseDefaultValue;
};

struct ExperimentVariant {
  explicit ExperimentVariant(const platform::Json& data);

  /// A key that no parameter has is ignored.
  void Apply(std::vector<Parameter>& parameters) const;

  int Id;
  std::string Name;
  float Percentage;  ///< 0 stands for an equal part of what the others leave.
  std::vector<ExperimentVariantParameter> Parameters;
};

class Experiment {
 public:
  explicit Experiment(const platform::Json& data);

  bool IsFit(const DeviceProps& deviceProps, const UserProps& userProps) const {
    return _conditionsChecker.IsFit(deviceProps, userProps);
  }

  int Id;
  std::string Name;
  std::string Description;
  ExperimentStatus Status;
  bool IsNewUsersOnly;
  float Percentage;  ///< The share of fitting players who enter.
  std::vector<ExperimentVariant> Variants;

 private:
  ConditionsChecker _conditionsChecker;
};

struct ExperimentPick {
  int experimentId = 0;
  int variantId = 0;
};

/// Puts the player into one variant of each experiment. A key belongs to the first experiment that changes it.
class ExperimentsResolver {
 public:
  ExperimentsResolver(const platform::Json& experimentsData, VarionStorage& storage);

  /// Applies saved and new picks, and gives the new ones, which the caller stores. Skips are stored here.
  std::vector<ExperimentPick> ResolveExperiments(std::vector<Parameter>& parameters) const;
  /// One variant by weight. Throws for an experiment that has none.
  static const ExperimentVariant& ChooseVariant(const Experiment& experiment);

 private:
  /// Null when the player stays out.
  const ExperimentVariant* TryToEnter(const Experiment& experiment, const std::set<std::string>& takenKeys) const;

  std::vector<Experiment> _experiments;
  VarionStorage& _storage;
};

}  // namespace game
