#pragma once

#include <typeinfo>
#include <unordered_set>

namespace engine {

class Component;

/// The kinds of component that this launch has put on objects, so that a test can tell which kinds the game's content
/// really uses. A template's prototype, which never wakes, does not count.
class ComponentCensus {
 public:
  void Count(const Component& component);
  const std::unordered_set<const std::type_info*>& Kinds() const { return _kinds; }

 private:
  std::unordered_set<const std::type_info*> _kinds;
};

}  // namespace engine
