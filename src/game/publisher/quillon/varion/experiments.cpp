#include "game/publisher/quillon/varion/experiments.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/varion/varion_storage.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

constexpr float kWhole = 100;

ExperimentStatus ReadStatus(const std::string& name) {
  if (name == "running") return ExperimentStatus::running;
  if (name == "collecting") return ExperimentStatus::collecting;
  if (name == "skipped") return ExperimentStatus::skipped;
  throw platform::JsonError("an experiment has an unknown status");
}

const ExperimentVariant* SavedVariant(const Experiment& experiment, int variantId) {
  if (experiment.Status == ExperimentStatus::skipped) return nullptr;
  const auto found = std::ranges::find(experiment.Variants, variantId, &ExperimentVariant::Id);
  return found != experiment.Variants.end() ? &*found : nullptr;
}

void AddPick(std::vector<ExperimentPick>& picks, ExperimentPick pick) {
  if (std::ranges::count(picks, pick.experimentId, &ExperimentPick::experimentId) > 0) {
    throw std::runtime_error("Two experiments have the id " + std::to_string(pick.experimentId));
  }
  picks.push_back(pick);
}

}  // namespace

ExperimentVariantParameter::ExperimentVariantParameter(const Json& data)
    : Key(TextMember(data, "key")),
      Value(OptionalMember(data, "value")),
      UseDefaultValue(BoolMember(data, "use_default_value")) {}

ExperimentVariant::ExperimentVariant(const Json& data)
    : Id(IntMember(data, "id")),
      Name(TextMember(data, "name")),
      Percentage(Member(data, "percentage").is_null() ? 0 : FloatMember(data, "percentage")),
      Parameters(ReadEach<ExperimentVariantParameter>(ArrayMember(data, "parameters"))) {}

void ExperimentVariant::Apply(std::vector<Parameter>& parameters) const {
  for (const ExperimentVariantParameter& change : Parameters) {
    const auto found = std::ranges::find(parameters, change.Key, &Parameter::Key);
    if (found != parameters.end()) {
      found->SelectValueVariant(change.UseDefaultValue ? found->DefaultValue : change.Value);
    }
  }
}

Experiment::Experiment(const Json& data)
    : Id(IntMember(data, "id")),
      Name(TextMember(data, "name")),
      Description(TextMember(data, "description")),
      Status(ReadStatus(TextMember(data, "status"))),
      IsNewUsersOnly(BoolMember(data, "new_users_only")),
      Percentage(FloatMember(data, "percentage")),
      Variants(ReadEach<ExperimentVariant>(ArrayMember(data, "variants"))),
      _conditionsChecker(data) {}

ExperimentsResolver::ExperimentsResolver(const Json& experimentsData, VarionStorage& storage)
    : _experiments(ReadEach<Experiment>(experimentsData)), _storage(storage) {}

std::vector<ExperimentPick> ExperimentsResolver::ResolveExperiments(std::vector<Parameter>& parameters) const {
  std::set<std::string> takenKeys;
  std::vector<ExperimentPick> picks;
  for (const Experiment& experiment : _experiments) {
    if (_storage.IsExperimentSkipped(experiment.Id)) continue;
    const int savedId = _storage.GetSavedVariantId(experiment.Id);
    const auto* variant = savedId != 0 ? SavedVariant(experiment, savedId) : TryToEnter(experiment, takenKeys);
    if (variant == nullptr) continue;
    if (savedId == 0) AddPick(picks, {experiment.Id, variant->Id});
    for (const ExperimentVariantParameter& change : variant->Parameters) takenKeys.insert(change.Key);
    variant->Apply(parameters);
  }
  return picks;
}

const ExperimentVariant* ExperimentsResolver::TryToEnter(const Experiment& experiment,
                                                         const std::set<std::string>& takenKeys) const {
  const bool eligible = experiment.Status == ExperimentStatus::running &&
                        (_storage.IsFirstLaunch() || !experiment.IsNewUsersOnly) &&
                        experiment.IsFit(Quillon::DeviceProps(), Quillon::UserProps());
  if (!eligible) return nullptr;

  const ExperimentVariant& variant = ChooseVariant(experiment);
  const auto isTaken = [&](const ExperimentVariantParameter& change) { return takenKeys.contains(change.Key); };
  if (std::ranges::any_of(variant.Parameters, isTaken)) return nullptr;
  if (Random().Range(0, 1) < experiment.Percentage / kWhole) return &variant;
  _storage.SetSkippedExperiment(experiment.Id, true);
  return nullptr;
}

const ExperimentVariant& ExperimentsResolver::ChooseVariant(const Experiment& experiment) {
  const std::vector<ExperimentVariant>& variants = experiment.Variants;
  if (variants.empty()) {
    throw std::runtime_error("The experiment " + std::to_string(experiment.Id) + " has no variants");
  }

  float claimed = 0;
  for (const ExperimentVariant& variant : variants) claimed += variant.Percentage;
  const auto sharers = std::ranges::count(variants, 0.0F, &ExperimentVariant::Percentage);
  const float share = sharers > 0 ? (kWhole - claimed) / static_cast<float>(sharers) : 0;

  const float draw = Random().Range(0, kWhole);
  float total = 0;
  for (const ExperimentVariant& variant : variants) {
    total += variant.Percentage != 0 ? variant.Percentage : share;
    if (draw <= total) return variant;
  }
  return variants.back();
}

}  // namespace game
