#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace game {

struct DataTranslate {
  engine::Ref<engine::Object> moveObject;
  engine::Ref<engine::Object> startPoint;  ///< When unset, it moves from where it is.
  engine::Ref<engine::Object> endPoint;
  bool rotate = true;
  std::vector<engine::Ref<engine::Object>> objectsToScale;  ///< They take the end point's local scale.
  bool scaled = true;
};

/// Moves objects to their end points.
class ObjectTranslate : public engine::Component {
 public:
  // Set by the scene.
  std::vector<DataTranslate> _data;
  float _timeMove = 1;

  /// `callback` runs once for each entry, as it arrives.
  void MoveToTarget(const engine::Callback<>& callback) const;
};

}  // namespace game
