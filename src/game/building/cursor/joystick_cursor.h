#pragma once

#include "game/building/cursor/base_game_cursor.h"

namespace engine {
class Joystick;
class VirtualCamera;
}  // namespace engine

namespace game {

/// Steered by the on-screen joystick, along the axes of the camera that was active when it started. It does not watch
/// for popups: its phase stops it.
class JoystickGameCursor : public BaseGameCursor {
 public:
  // Set by the scene.
  /// The centre of the allowed area; without one, where it stood when it was started.
  engine::Ref<engine::Object> _anchorBoundsMouseController;
  engine::Vec3 _boundsMouseController = engine::kZero;  ///< Its half size along x and z.
  float _sence = 0;                                     ///< The longest step in a frame, x and z together.
  engine::Ref<engine::Object> _targetMove;              ///< When unset, its own object.

  void StartHandler() override;
  void StopHandler() override;
  void SetCursorSpeed(float sence) override;
  void Init(engine::Joystick& joystick);

  bool TakesInput() const { return _enableHandler && _joy && _camera; }

 private:
  void OnUpdate() override;

  engine::Ref<engine::Joystick> _joy;
  engine::Ref<engine::VirtualCamera> _camera;
  engine::Vec3 _home = engine::kZero;
  bool _enableHandler = false;
};

/// Shows the joystick while a joystick cursor runs, and hands it to that cursor.
class JoyStickManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Joystick> _joy;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
