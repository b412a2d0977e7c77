/*
 * Keeps the scene builders by name and changes scenes in two steps: Load only notes the request,
 * and ChangeIfAsked carries it out, so code in the old scene can finish before that scene is
 * destroyed.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/failure.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/world.h"

namespace engine {

void Scenes::Register(std::string name, Builder builder) {
  const auto known = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.info.name == name; });
  if (known != _entries.end()) {
    known->builder = std::move(builder);
  } else {
    // Entries are never removed, so the size is the next free index: the third name gets 2.
    _entries.push_back({{std::move(name), static_cast<int>(_entries.size())}, std::move(builder)});
  }
}

void Scenes::Load(std::string_view name) {
  const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.info.name == name; });
  if (found == _entries.end()) throw std::invalid_argument("No scene is named " + std::string(name));
  // A copy, so registering the name again does not alter a request already made.
  _asked = *found;
}

void Scenes::ChangeIfAsked() {
  if (!_asked) return;
  // Cleared before any hook, builder or handler runs, so a Load made by one of them is kept for
  // the next call.
  const Entry next = *std::exchange(_asked, std::nullopt);
  Object& root = Slot<World>().ReplaceScene(next.info.name);
  Input().ForgetHeldPointer();
  const SceneInfo previous = std::exchange(_current, next.info);
  // Before the first change there is no current scene, and nothing is reported as unloaded.
  if (!previous.name.empty()) Guarded([&] { Unloaded(previous); });
  Guarded([&] { next.builder(root); });
  root.SetActive(true);
  Guarded([&] { Loaded(next.info); });
}

void LoadScene(std::string_view name) {
  Slot<Scenes>().Load(name);
}

}  // namespace engine
