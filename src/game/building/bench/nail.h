#pragma once

#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}

namespace game {

/// One nail of the bench: goes part-way in on the first hit and home on the last.
class Nail : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _endPosition;
  int _count = 2;  ///< Hits needed.

  /// At every hit.
  engine::Signal<> Struck;

  /// Makes this the nail to hit; `callback` runs once it is home.
  void Init(engine::Callback<Nail&> callback);
  void Took();
  /// Puts it home at once.
  void FinishPosition();
  static void Vibrate();

 private:
  void OnCreate() override;

  int _currentCount = 0;
  engine::Vec3 _middlePosition = engine::kZero;
  bool _isInit = false;
  engine::Callback<Nail&> _callbackComplete;
  engine::Ref<engine::AudioSource> _audioSource;
};

/// Swings about its own z axis.
class NailHammer : public engine::Component {
 public:
  bool IsWorkingHammer() const { return _swing.IsRunning(); }
  /// `callback` runs at the moment of the blow.
  void Hit(engine::Callback<> callback);

 private:
  /// A swing cut short strikes nothing, and the hammer is left at rest.
  void OnDisable() override;

  engine::Task Swing(engine::Callback<> blow);

  engine::Routine _swing;
  engine::Quat _rest = engine::kNoRotation;
  bool _swinging = false;  ///< Until the hammer is back at rest.
};

}  // namespace game
