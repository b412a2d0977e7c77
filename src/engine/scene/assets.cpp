/*
 * Makes assets on demand and counts their loads: the first `Acquire` builds the value, later ones
 * share it, and the `Release` that matches the last one drops it.
 */
#include "engine/scene/assets.h"

#include <stdexcept>
#include <utility>

namespace engine {

void Assets::Register(const std::string& address, std::function<std::any()> make) {
  // Registering an address again replaces its whole entry, value and count included.
  _entries[address] = {.make = std::move(make)};
}

const std::any& Assets::Acquire(const std::string& address) {
  const auto found = _entries.find(address);
  if (found == _entries.end()) throw std::invalid_argument("No asset has the address " + address);
  Entry& entry = found->second;
  // Made before it is counted, so if `make` throws, the next call tries again.
  if (entry.loads == 0) entry.value = entry.make();
  ++entry.loads;
  return entry.value;
}

void Assets::Release(const std::string& address) {
  // Releasing an unknown or unloaded address does nothing, so the count never falls below 0.
  if (!IsLoaded(address)) return;
  Entry& entry = _entries.at(address);
  if (--entry.loads == 0) entry.value.reset();
}

bool Assets::IsLoaded(const std::string& address) const {
  const auto found = _entries.find(address);
  return found != _entries.end() && found->second.loads > 0;
}

}  // namespace engine
