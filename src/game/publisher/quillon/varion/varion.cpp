/*
 * Fetches, stores and activates the remote configuration. FetchConfig leaves a document in the
 * store, and Activate reads it from there, applies conditions and then experiments to the parsed
 * parameters, and builds the config from the variant each one has selected. Both work on one
 * VarionState slot with the service client, the default document and the saved picks. Until
 * Initialize has run, the service cannot be asked and experiments are left out.
 */
#include "game/publisher/quillon/varion/varion.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "engine/core/failure.h"
#include "engine/core/runtime.h"
#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/varion/conditions.h"
#include "game/publisher/quillon/varion/varion_api.h"
#include "game/publisher/quillon/varion/varion_storage.h"

namespace game {
namespace {

using namespace engine;
using platform::Json;

constexpr const char* kCacheIsEmpty = "Config cache is empty";
constexpr std::string_view kRemoteConfig = "remote_config";
/// Marks a stored default, so that a newer version of the game replaces it with its own.
constexpr std::string_view kBuiltIn = "built_in";
constexpr std::int64_t kMillisecondsPerSecond = 1000;

struct VarionState {
  std::optional<VarionApi> _api;
  Json _defaultResponse;
  VarionStorage _storage;
};

const VarionApi& Api() {
  const auto& api = Slot<VarionState>()._api;
  if (!api) throw std::logic_error("Varion is not initialized");
  return *api;
}

std::vector<Parameter> ReadParameters(const Json& document) {
  return ReadEach<Parameter>(ArrayMember(Member(document, kRemoteConfig), "parameters"));
}

VarionConfig MakeConfig(const std::vector<Parameter>& parameters) {
  VarionConfig::Values values;
  for (const Parameter& parameter : parameters) {
    if (!values.emplace(parameter.Key, parameter.SelectedVariant).second) {
      throw std::runtime_error("Two parameters have the key \"" + parameter.Key + "\"");
    }
  }
  return VarionConfig(std::move(values));
}

/// Throws unless activating the document would give its parameters.
void RequireUsable(const Json& document) {
  // Builds a whole config and drops it, so that a repeated key is caught here too. Conditions and
  // experiments are not examined.
  MakeConfig(ReadParameters(document));
}

/// Null when there is no stored copy that can be activated.
Json UsableStoredCopy() {
  Json stored = VarionStorage::GetFetchCache();
  if (stored.is_null()) return stored;
  const Json& defaultResponse = Slot<VarionState>()._defaultResponse;
  // The stored default gives way to the present one, but the fetch time stays as it was, so the
  // swap does not make the copy look newer.
  if (stored.contains(kBuiltIn) && !defaultResponse.is_null()) {
    VarionStorage::SaveFetchCache(defaultResponse);
    return defaultResponse;
  }
  try {
    RequireUsable(stored);
    return stored;
  } catch (const std::exception& damage) {
    platform::LogWarning(std::string("The stored configuration is damaged and is ignored: ") + damage.what());
    return nullptr;
  }
}

bool IsFresh(int cacheDuration) {
  const std::int64_t age = Device().GetClock().UnixMilliseconds() - VarionStorage::GetFetchTime().value_or(0);
  // With a cacheDuration of 60, an age of 60999 ms divides to 60 and is fresh, while 61000 ms is
  // not. A negative age, after the clock was set back, counts as stale.
  return age >= 0 && age / kMillisecondsPerSecond <= cacheDuration;
}

Json StoreAsFetched(Json document) {
  VarionStorage::SaveFetchCache(document);
  // Written after the document: a failure in between leaves a new document with an old time, which
  // is merely fetched again sooner.
  VarionStorage::SaveFetchTime(Device().GetClock().UnixMilliseconds());
  return document;
}

std::vector<ExperimentPick> Resolve(const Json& document, std::vector<Parameter>& parameters) {
  const ConditionsResolver conditions(ArrayMember(Member(document, kRemoteConfig), "conditions"));
  // Both resolvers are built before either runs, so a throw here also leaves the conditions
  // unapplied.
  const ExperimentsResolver experiments(ArrayMember(document, "experiments"), Slot<VarionState>()._storage);
  conditions.ResolveConditions(parameters);
  // Before `Initialize` the saved picks are unknown, and drawing anew would move players between variants.
  if (!Slot<VarionState>()._api) return {};
  return experiments.ResolveExperiments(parameters);
}

/// Picks that the service has not heard of hold for this launch only.
Task ReportAndSave(std::vector<ExperimentPick> picks) {
  // The test for no picks comes first: before Initialize there are none, and Api() would throw.
  if (picks.empty() || !Api().HasAddress()) co_return;
  try {
    co_await Api().PushSelectedVariants(picks);
    VarionStorage& storage = Slot<VarionState>()._storage;
    for (const ExperimentPick& pick : picks) storage.SaveVariant(pick.experimentId, pick.variantId);
  } catch (const std::exception& failure) {
    platform::LogError(failure.what());
  }
}

}  // namespace

void Varion::Initialize() {
  if (!Quillon::IsInitialized()) {
    platform::LogError("Varion require QuillonSdk initialization");
    return;
  }
  auto& state = Slot<VarionState>();
  state._storage.Initialize();
  // Comes after the storage has loaded, because Resolve takes a present _api as the sign that the
  // saved picks are known.
  state._api.emplace(Quillon::Token());
}

void Varion::SetDefaultResponse(Json defaultResponse) {
  // Null means no default and must stay null; indexing it by key would turn it into an object.
  if (!defaultResponse.is_null()) defaultResponse[kBuiltIn] = true;
  Slot<VarionState>()._defaultResponse = std::move(defaultResponse);
}

TaskOf<Json> Varion::FetchConfig(int cacheDuration) {
  Json stored = UsableStoredCopy();
  if (!stored.is_null() && IsFresh(cacheDuration)) co_return stored;

  if (!Device().GetSettings().remoteConfigUrl.empty()) {
    try {
      Json reply = co_await Api().FetchConfig();
      // Throws before anything is stored, so an unusable reply does not replace the older copy
      // returned below.
      RequireUsable(reply);
      // A reply that kept this mark would be taken for a stored default on the next fetch.
      reply.erase(kBuiltIn);
      co_return StoreAsFetched(std::move(reply));
    } catch (const std::exception& failure) {
      platform::LogError(failure.what());
      if (stored.is_null()) platform::LogError(kCacheIsEmpty);
    }
  }
  if (!stored.is_null()) co_return stored;

  const Json& defaultResponse = Slot<VarionState>()._defaultResponse;
  if (defaultResponse.is_null()) throw std::runtime_error(kCacheIsEmpty);
  // Stamped with the present time, so calls within the next cacheDuration seconds return it
  // without asking the service.
  co_return StoreAsFetched(defaultResponse);
}

TaskOf<VarionConfig> Varion::Activate() {
  const Json document = VarionStorage::GetFetchCache();
  if (document.is_null()) throw std::runtime_error(kCacheIsEmpty);
  if (!Member(document, kRemoteConfig).is_object()) throw platform::JsonError("\"remote_config\" is not an object");

  std::vector<Parameter> parameters;
  std::vector<ExperimentPick> picks;
  // The list is filled before Resolve starts, so a fault there still leaves parameters to build
  // from, with no picks to report.
  Guarded([&] {
    parameters = ReadParameters(document);
    picks = Resolve(document, parameters);
  });
  co_await ReportAndSave(std::move(picks));
  // Outside the guard, so a repeated key reaches the caller as an exception.
  co_return MakeConfig(parameters);
}

}  // namespace game
