#pragma once

#include <cstdint>

#include "engine/scene/object.h"
#include "game/core/events/event_manager.h"

namespace game {

class Tutor;

/// What a hint asks of the tutorial overlay: the payload, by value, of the events that show and hide hints.
struct TutorData {
  enum class TypeAnimation : std::uint8_t { DOWN, RIGHT, UP, LEFT, TOUCH };
  /// The first is spelt apart from the `INFINITY` macro of the C library.
  enum class TypeTutorMenu : std::uint8_t { INFINITY_, TAP_AND_HOLD, DRAG_LR };
  enum class TypeTutorMulty : std::uint8_t { BOTH, FINGER, INFINITY_, NOTHING };

  engine::Ref<Tutor> sender;
  engine::Ref<engine::Object> pointAnchor;
  TypeAnimation typeAnimation = TypeAnimation::UP;
  bool multyTutor = false;
  bool isInfinityTutor = false;
  TypeTutorMenu typeMenu = TypeTutorMenu::INFINITY_;
};

/// Every hint is silent once the first house is finished.
bool IsTutorialComplete();

/// A phase's hint. It shows a while after its object first becomes active, gives way to a held pointer and comes back.
class Tutor : public engine::Component {
 public:
  // Set by the scene.
  bool _onlyOnceTimeActivate = false;
  float _delayActvate = 0;
  float _timeAccumulateToDeactivate = 0;  ///< Seconds of holding that hide it.
  TutorData::TypeTutorMenu _typeMenu = TutorData::TypeTutorMenu::INFINITY_;

  static bool TutorComplete() { return IsTutorialComplete(); }
  /// The host hides it, once. A show that is still pending may bring it back.
  virtual void Deactivate();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  virtual void ActivateTutor();
  virtual void DeactivateTutor();
  virtual EventData Payload();
  /// Hides it even when the tutorial has been completed meanwhile.
  void Withdraw();
  /// Runs `show` after the delay, unless the pointer is held then.
  engine::Routine ShowLater(std::function<void()> show);

  bool _forceDeactivateFromHost = false;

 private:
  void Arm();

  engine::Routine _cor;
  bool _isShowTutorial = false;
  float _timeAccumulate = 0;
};

/// The plain caption, hidden only by its host.
class TutorControlled : public Tutor {
 protected:
  void OnUpdate() override {}
  EventData Payload() override { return {}; }
};

/// A finger over a point.
class TutorPoint : public Tutor {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _pointTutor;
  TutorData::TypeAnimation _typeFingerAnimation = TutorData::TypeAnimation::TOUCH;

 protected:
  EventData Payload() override { return FingerData(); }
  TutorData FingerData() { return {.sender = this, .pointAnchor = _pointTutor, .typeAnimation = _typeFingerAnimation}; }
};

/// A finger that stays away for good once its host has hidden it.
class TutorPointConrolled : public TutorPoint {
 protected:
  void ActivateTutor() override;
  void DeactivateTutor() override { Withdraw(); }
};

/// A caption and a finger together. Holding hides the caption; the host hides the finger.
class TutorMulty : public TutorPointConrolled {
 public:
  void Deactivate() override;

 protected:
  void OnStart() override;
  EventData Payload() override { return Part(true); }

 private:
  TutorData Part(bool caption);
};

}  // namespace game
