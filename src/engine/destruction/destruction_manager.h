#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/destruction/destructible.h"

namespace engine {

/// Knows everything that can be broken, and keeps the rubble.
class DestructionManager {
 public:
  static DestructionManager& Instance();

  /// Raised for each demolition, possibly several times by one blow.
  Signal<Destructible&>& OnDemolished() { return _onDemolished; }
  /// The parent of every fragment, at the top of the current scene. Fragments do not block the pointer.
  Object& FragmentContainer();

  /// Stirs the rubble within reach and hits every initialised destructible.
  void Strike(const Impact& impact);

 private:
  friend class Destructible;

  /// Makes flying fragments of the mesh that `piece` shows.
  void Shatter(const Destructible& whole, Object& piece, const Impact& impact);
  /// Whether one more piece may collapse in this frame. Cutting up a whole house in one would stall it.
  bool TakeCollapseTurn();
  void Throw(Object& fragment, const Impact& impact);

  Signal<Destructible&> _onDemolished;
  Ref<Object> _container;
  std::vector<Ref<Destructible>> _destructibles;
  RandomStream _random;
  std::int64_t _collapseFrame = 0;
  int _collapsesInFrame = 0;
};

}  // namespace engine
