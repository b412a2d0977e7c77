#pragma once

#include <vector>

#include "engine/core/entity.h"
#include "engine/core/runtime.h"

namespace engine {

/// The enabled components of one kind, in the order they were enabled. Each joins in `OnEnable` and leaves in
/// `OnDisable`.
template <class T>
class EnabledList {
 public:
  static void Join(T& component) { Slot<EnabledList>()._members.emplace_back(component); }
  static void Leave(T& component) { std::erase(Slot<EnabledList>()._members, Ref<T>(component)); }
  static const std::vector<Ref<T>>& Members() { return Slot<EnabledList>()._members; }

 private:
  std::vector<Ref<T>> _members;
};

}  // namespace engine
