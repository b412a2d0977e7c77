#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class BezierPath;
class SphereCollider;
}  // namespace engine

namespace game {

/// Decides where a drag takes a drag cursor.
class IConverterCursorPosition {
 public:
  virtual ~IConverterCursorPosition() = default;

  /// For each frame in which the pointer is held. `inputDirection` is the scaled drag, `directionMove` the same along
  /// the ground.
  virtual engine::Vec3 GetPosition(engine::Vec3 currentPosition, engine::Vec3 directionMove,
                                   engine::Vec2 inputDirection) = 0;
  /// For each frame in which it is not.
  virtual engine::Vec3 GetPosition(engine::Vec3 currentPosition) { return currentPosition; }
};

/// Slides along a path: forward for a drag to the right, back for one to the left.
class ConverterCursorBezier : public engine::Component, public IConverterCursorPosition {
 public:
  // Set by the scene.
  engine::Ref<engine::BezierPath> _path;
  float _overrideSence = 0.5F;

  using IConverterCursorPosition::GetPosition;
  engine::Vec3 GetPosition(engine::Vec3 currentPosition, engine::Vec3 directionMove,
                           engine::Vec2 inputDirection) override;

 private:
  void OnCreate() override;

  float _currentLenght = 0;
};

/// Glides along a path at the mean of the latest flicks, also after the finger lifts.
class ConverterCursorBezierEnertia : public engine::Component, public IConverterCursorPosition {
 public:
  // Set by the scene.
  engine::Ref<engine::BezierPath> _path;
  float _speedMove = 0.05F;
  std::size_t _capacityStack = 3;

  engine::Vec3 GetPosition(engine::Vec3 currentPosition, engine::Vec3 directionMove,
                           engine::Vec2 inputDirection) override;
  engine::Vec3 GetPosition(engine::Vec3 currentPosition) override;

 private:
  float _currentLenght = 0;
  std::deque<engine::Vec2> _lastDrags;
  engine::Vec2 _lastSum{0, 0};
};

/// Runs to and fro along a path while the pointer is held, whatever the drag.
class ConverterCursorTapAndHold : public engine::Component, public IConverterCursorPosition {
 public:
  // Set by the scene.
  engine::Ref<engine::BezierPath> _path;
  float _defaultSpeedMove = 0.25F;  ///< A quarter of the distance covered in a frame.
  std::string _mechanicFieldName;   ///< The remote speed that replaces it.

  using IConverterCursorPosition::GetPosition;
  engine::Vec3 GetPosition(engine::Vec3 currentPosition, engine::Vec3 directionMove,
                           engine::Vec2 inputDirection) override;

 private:
  void OnStart() override;

  float _currentLength = 0;
  float _currentSpeedMove = 0;  ///< Its sign is the direction.
};

/// Takes half of each drag and keeps the cursor out of the invisible walls. Needs a sphere collider beside it.
class ConverterCursorComplexPosition : public engine::Component, public IConverterCursorPosition {
 public:
  static constexpr int ALLOCATE_MEMORY_COLLIDER = 16;
  /// Of each drag's move, what the cursor takes, short of the cap on a step.
  static constexpr float kShareOfDrag = 0.5F;

  using IConverterCursorPosition::GetPosition;
  engine::Vec3 GetPosition(engine::Vec3 currentPosition, engine::Vec3 directionMove,
                           engine::Vec2 inputDirection) override;

 private:
  void OnStart() override;
  engine::Vec3 ComputeSafePosition(engine::Vec3 currentPosition);

  float _clampMove = 0.45F;
  engine::Ref<engine::SphereCollider> _collider;
  std::array<engine::Ref<engine::Collider>, ALLOCATE_MEMORY_COLLIDER> neighbours;
};

/// Authoring: surrounds the box of each child with four invisible walls.
class CreatorColliderBounds : public engine::Component {
 public:
  static constexpr float THICKNESS = 1;

  // Set by the scene.
  int _layer = 12;

  /// Replaces the walls made earlier.
  void Create();

 private:
  void Enclose(engine::Object& area) const;
};

}  // namespace game
