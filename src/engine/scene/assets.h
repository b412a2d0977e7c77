#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

#include "engine/async/task.h"
#include "engine/core/signal.h"

namespace engine {

/// Shared values, such as templates and meshes, that are made when first loaded and dropped when last released.
/// Reached through `Slot<Assets>()`.
class Assets {
 public:
  /// Asks every cache of shared values to drop those that nothing else holds.
  Signal<> DropUnused;

  void Register(const std::string& address, std::function<std::any()> make);

  /// Takes a frame. Throws when the address is unknown, the asset cannot be made or it is not a `T`.
  template <class T>
  TaskOf<T> Load(std::string address) {
    co_await NextFrame();
    co_return std::any_cast<T>(Acquire(address));
  }
  /// Ends one load. Harmless for an address that is not loaded.
  void Release(const std::string& address);
  bool IsLoaded(const std::string& address) const;

 private:
  struct Entry {
    std::function<std::any()> make;
    std::any value;
    int loads = 0;
  };

  const std::any& Acquire(const std::string& address);

  std::map<std::string, Entry> _entries;
};

}  // namespace engine
