#pragma once

#include <vector>

#include "game/building/framework/build_phase_cursor.h"

namespace game {

class ObjectTranslate;

/// Moves its first pieces into place and then runs the cursor for its child phases, which end it.
class DogHouse : public BuildPhaseCursor {
 public:
  // Set by the scene.
  engine::Ref<ObjectTranslate> _objectTranslate;
  std::vector<engine::Ref<engine::Object>> _enableAfterAnimation;

  void Init(CompleteCallback callback) override;

 private:
  void OnPieceArrived();

  bool _cursorStarted = false;
};

}  // namespace game
