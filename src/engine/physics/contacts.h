#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/failure.h"
#include "engine/physics/collider_set.h"
#include "engine/scene/object.h"

namespace engine {

/// Keeps track of which colliders overlap or touch, and tells their components.
class Contacts {
 public:
  /// Looks again at the pairs in which something has changed and queues this step's events.
  void Detect(ColliderSet& colliders);
  void Deliver(const ColliderSet& colliders);

  /// Two solid colliders, by instance id, touch in this step.
  void Touch(std::uint32_t first, std::uint32_t second) { _touching.push_back(PairOf(first, second)); }
  /// Drops the overlaps and queued events of a collider that was switched off.
  void Forget(const Collider& collider);

 private:
  using Pair = std::pair<std::uint32_t, std::uint32_t>;
  using Hook = void (Component::*)(Collider&);

  enum class Overlap : std::uint8_t {
    kNew,
    kPassedThrough,  ///< New, and over already.
    kLasting,
    kInDoubt,
  };
  struct Event {
    Pair pair;
    Hook hook;  ///< Null once it is dropped.
  };

  static Pair PairOf(std::uint32_t a, std::uint32_t b) { return a < b ? Pair(a, b) : Pair(b, a); }
  void FindOverlaps(ColliderSet& colliders, const Volume& volume);
  void QueueTriggerEvents();
  void QueueCollisionEvents();

  std::map<Pair, Overlap> _overlaps;
  std::vector<Pair> _touching;
  std::vector<Pair> _touchedBefore;
  std::vector<Event> _events;
};

/// Calls `hook` on each component of `object` for as long as the object stays active. A failure is logged.
template <class... Args>
void Notify(Object& object, void (Component::*hook)(Args&...), Args&... args) {
  for (int i = 0; i < object.ComponentCount() && object.IsActive(); ++i) {
    Component& component = object.ComponentAt(i);
    Guarded([&] { (component.*hook)(args...); }, &typeid(component));
    // One that removed itself has let the next move up.
    if (!component.GetHandle().IsAlive()) --i;
  }
}

}  // namespace engine
