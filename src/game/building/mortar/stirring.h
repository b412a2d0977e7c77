#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {
class Object;
}

// What the two kinds of mixer share.
namespace game {

/// Waits for the water and the cement, and greets the second of them with a smile.
class IngredientWatch {
 public:
  /// Listens in the name of `mixer`, which must hold this watch, until that stops listening.
  void Start(engine::Entity& mixer, const engine::Callback<>& onBothFull = {});

 private:
  bool _waterFull = false;
  bool _cementFull = false;
};

/// Moves the mixer by `drag`, along the right and forward axes of `centre`, and keeps it within `reach` of that.
void Stir(engine::Object& mixer, const engine::Object& centre, engine::Vec2 drag, float reach);

}  // namespace game
