#pragma once

#include <vector>

#include "game/building/cursor/base_game_cursor.h"

namespace game {

/// Walks a fixed course while the pointer is held, and rests on its last point.
class CustomTapAndHoldCursor : public BaseGameCursor {
 public:
  /// The height of the course, whatever the height of its points.
  static constexpr float kCourseHeight = 0.7F;

  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _root;  ///< The course's points.
  float _speed = 0;                                ///< Units a second.
  float _maxDistance = 0.1F;                       ///< A point this near counts as reached.

  /// Starts over at the first point.
  void StartHandler() override;
  void StopHandler() override { _enableHandler = false; }
  void SetCursorSpeed(float sence) override;
  void ResetInitPosition();
  bool TakesInput() const { return _enableHandler; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  std::vector<engine::Vec3> _coursePositions;
  std::size_t _MoveToIndex = 0;
  bool _enableHandler = false;
  bool _startMove = false;
};

}  // namespace game
