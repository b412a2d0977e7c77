#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace engine {
class Animator;
class CharacterController;
class Joystick;
}  // namespace engine

namespace game {

/// Walks the character by the joystick, whose up is the camera's heading. Its object has an animator and a character
/// controller.
class PlayerMovement : public engine::Component {
 public:
  /// The animator's parameter: the square of the walking speed.
  static constexpr std::string_view kSpeed = "Speed";

  // Set by the scene.
  float moveSpeed = 4;
  float rotSpeed = 20;    ///< The share of the remaining turn that it makes in a second.
  float minFall = -1.5F;  ///< Its constant vertical speed.
  engine::Ref<engine::Object> _camera;
  engine::Ref<engine::Joystick> _joystick;

  bool IsPlayerStay() const;
  /// The upright rotation that faces `place` from where the character stands.
  engine::Quat HeadingTo(const engine::Object& place) const;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::CharacterController> _charController;
};

}  // namespace game
