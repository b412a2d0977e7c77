#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

class Object;

struct SceneInfo {
  std::string name;
  int buildIndex = -1;  ///< Its place in the order of registration.
};

/// The scenes that can be loaded by name. Reached through `Slot<Scenes>()`.
class Scenes {
 public:
  /// Fills a root that is switched off; everything wakes afterwards, in the order it was added.
  using Builder = std::function<void(Object& root)>;

  /// After the old scene is destroyed and before the next is built.
  Signal<const SceneInfo&> Unloaded;
  /// After the new scene has woken and before it has started.
  Signal<const SceneInfo&> Loaded;

  /// A name that is known already keeps its build index and takes the new builder.
  void Register(std::string name, Builder builder);
  /// Replaces the current scene at the end of the frame; of several requests the last holds. A finger that is down
  /// then counts as lifted until it comes up. Throws for an unknown name.
  void Load(std::string_view name);
  const SceneInfo& Current() const { return _current; }

  /// For the frame loop.
  void ChangeIfAsked();

 private:
  struct Entry {
    SceneInfo info;
    Builder builder;
  };

  std::vector<Entry> _entries;
  std::optional<Entry> _asked;
  SceneInfo _current;
};

void LoadScene(std::string_view name);

}  // namespace engine
