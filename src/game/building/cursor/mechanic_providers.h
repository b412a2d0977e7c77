#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace game {

class BaseGameCursor;
class BuildPhase;
class BuildPhaseCursor;
class CursorSpeedProvider;
class IConverterCursorPosition;
class Tutor;

/// Gives the drag cursor on its object the tap-and-hold converter beside it.
class CursorMechanicsProvider : public engine::Component {
 public:
  enum class TypeCursorMechanics : std::int32_t { DEFAULT = -1, BEZIE, BEZIE_INERTIA, TAP_AND_HOLD };

  engine::Ref<IConverterCursorPosition> GetCursor();
  /// `DEFAULT`, unless somebody asked before this component was created: then `TAP_AND_HOLD` afterwards.
  TypeCursorMechanics CurrentTypeMechanics();

 private:
  void OnCreate() override;
  void Init();

  bool _didInit = false;
  std::vector<engine::Ref<IConverterCursorPosition>> _mechanics;
  TypeCursorMechanics _currentTypeMechanics = TypeCursorMechanics::DEFAULT;
};

/// Has a phase steer with the joystick cursor on this object.
class MechanicMovementProvider : public engine::Component {
 public:
  enum class TypeMechanicMovement : std::int32_t { DEFAULT = -1, Joystick, TapAndHold };

  static constexpr std::string_view TYPE_MECHANIC_MOVEMENT = "mechanic_movement";
  static constexpr std::string_view DEFAULT = "default";
  static constexpr std::string_view JOYSTICK = "joystick";
  static constexpr std::string_view TAP_AND_HOLD = "tap_and_hold";

  // Set by the scene.
  engine::Ref<BuildPhaseCursor> _phase;

  engine::Ref<BaseGameCursor> CurrentMechanic();
  TypeMechanicMovement CurrentTypeMechanics();

 private:
  void OnCreate() override { Init(); }
  void Init();
  void GetMechanicMovement();

  bool _didInit = false;
  TypeMechanicMovement _currentTypeMechanics = TypeMechanicMovement::DEFAULT;
  engine::Ref<BaseGameCursor> _currentMechanic;
  std::vector<engine::Ref<BaseGameCursor>> _mechanics;
};

/// What the two providers that pick a hint for a mechanic share.
class TutorProvider : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<Tutor>> _tutors;                          ///< For steering, then for tap-and-hold.
  std::vector<engine::Ref<engine::Object>> _toDestroyTutorDefault;  ///< The hints that the chosen one replaces.

 protected:
  void HideTutors() const;
  engine::Ref<Tutor> ChooseTutor(bool tapAndHold) const;
};

/// Hands a phase the hint that suits the `MechanicMovementProvider` on this object.
class MechanicTutorProvider : public TutorProvider {
 public:
  // Set by the scene.
  engine::Ref<BuildPhase> _phase;

 private:
  void OnCreate() override;
};

/// Gives the cursor of the `MechanicMovementProvider` on this object its remote speed.
class SpeedMechanicApplier : public engine::Component {
 public:
  // Set by the scene.
  std::string _phase;  ///< The speed's name before the mechanic's: "sidewalk" for "sidewalkJoystick".
  engine::Ref<CursorSpeedProvider> _cursorSpeedProvider;

 private:
  void OnCreate() override;
};

}  // namespace game
