#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace test {

/// Remote keys that work together, each with a sound value that makes itself felt in a house.
struct RemoteTopic {
  std::string name;
  platform::Json values;
};

/// Between them they hold every remote key.
const std::vector<RemoteTopic>& RemoteTopics();

/// One remote key with something done to its sound value.
struct SpoiledValue {
  std::string key;
  std::string place;  ///< A JSON pointer to the part that was changed; empty for the whole.
  platform::Json value;
};

/// `sound` with each of its parts in turn mistyped, malformed, empty, negative, huge or at the ends of its range, and
/// with each of its lists doubled and reversed.
std::vector<SpoiledValue> SpoiledValues(const std::string& key, const platform::Json& sound);

/// Whether the game's table of remote keys turns the value away.
bool IsRefused(const SpoiledValue& spoiled);

/// One way to damage a row of the saved game.
struct Damage {
  std::string name;
  std::string sql;  ///< An expression for the row's new value, in which `value` is the old one.
};

const std::vector<Damage>& Damages();

/// Damages those keys of the saved game in `dataDir`, which no launch may have open. A key that is absent is added.
void DamageSave(const std::string& dataDir, const std::vector<std::string>& keys, const Damage& damage);

/// Keys that the game reads and that a saved game need not hold.
std::vector<std::string> OccasionalStoredKeys();

}  // namespace test
