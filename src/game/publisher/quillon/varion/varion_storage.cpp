/*
 * Keeps the fetched document, its time, the experiment picks and the skipped experiments in the
 * key-value storage. The document and its time are read and written directly on each call, while
 * the two maps are loaded by Initialize, answered from memory and written back through a
 * dispatcher each. Initialize has to come before changes to the maps, because it replaces both
 * with what is stored.
 */
#include "game/publisher/quillon/varion/varion_storage.h"

#include <string>
#include <string_view>

#include "game/publisher/quillon/core/json_members.h"
#include "game/publisher/quillon/core/storage.h"

namespace game {

using platform::Json;

constexpr std::string_view kNotFirstLaunchKey = "VARION/INFL";
constexpr std::string_view kFetchCacheKey = "VARION/FC";
constexpr std::string_view kFetchTimeKey = "VARION/FT";
constexpr std::string_view kSavedVariantsKey = "VARION/SV";
constexpr std::string_view kSkippedExperimentsKey = "VARION/SE";
constexpr int kDocumentIndent = 2;

void VarionStorage::Initialize() {
  if (!Storage::GetBool(kNotFirstLaunchKey)) {
    _isFirstLaunch = true;
    // Set at once, so that later launches find it and leave _isFirstLaunch false.
    Storage::SetBoot(kNotFirstLaunchKey, true);
  }
  _savedVariants = ReadStoredMap(Storage::GetKey(kSavedVariantsKey), IntMember);
  _skippedExperiments = ReadStoredMap(Storage::GetKey(kSkippedExperimentsKey), BoolMember);
}

Json VarionStorage::GetFetchCache() {
  Json document;
  // The document starts as null and is replaced only if the callback runs.
  ReadStoredObject(Storage::GetKey(kFetchCacheKey), [&](const Json& stored) { document = stored; });
  return document;
}

void VarionStorage::SaveFetchCache(const Json& fetchedConfig) {
  Storage::SetString(kFetchCacheKey, platform::DumpJson(fetchedConfig, kDocumentIndent));
}

std::optional<std::int64_t> VarionStorage::GetFetchTime() {
  return ReadStoredTime(Storage::GetKey(kFetchTimeKey));
}

void VarionStorage::SaveFetchTime(std::int64_t fetchTime) {
  Storage::SetString(kFetchTimeKey, std::to_string(fetchTime));
}

int VarionStorage::GetSavedVariantId(int experimentId) const {
  // Object keys are text, so experiment 42 is looked up as "42"; SaveVariant has to form its key
  // the same way.
  return _savedVariants.value(std::to_string(experimentId), 0);
}

void VarionStorage::SaveVariant(int experimentId, int variantId) {
  _savedVariants[std::to_string(experimentId)] = variantId;
  // Memory changes at once and the write comes later. It dumps the whole map, so one write covers
  // several picks.
  _savedVariantsDispatcher.Dispatch({*this, &VarionStorage::WriteSavedVariants});
}

bool VarionStorage::IsExperimentSkipped(int experimentId) const {
  return _skippedExperiments.value(std::to_string(experimentId), false);
}

void VarionStorage::SetSkippedExperiment(int experimentId, bool isSkipped) {
  _skippedExperiments[std::to_string(experimentId)] = isSkipped;
  _skippedExperimentsDispatcher.Dispatch({*this, &VarionStorage::WriteSkippedExperiments});
}

void VarionStorage::WriteSavedVariants() {
  Storage::SetString(kSavedVariantsKey, platform::DumpJson(_savedVariants));
}

void VarionStorage::WriteSkippedExperiments() {
  Storage::SetString(kSkippedExperimentsKey, platform::DumpJson(_skippedExperiments));
}

}  // namespace game
