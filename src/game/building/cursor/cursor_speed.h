#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace game {

/// The remotely tuned speed of each mechanic. 0 leaves a cursor's own.
struct CursorSpeed {
  float sidewalk = 0;
  float foundation = 0;
  float floor = 0;
  float bricksTapAndHold = 0;
  float bricksDefault = 0;
  float roof = 0;
  float roofPaint = 0;
  float interior = 0;
  float fence = 0;
  float grass = 0;
  float dogHouse = 0;
  float windowsBoltsTight = 0;
  float sidewalkJoystick = 0;
  float sidewalkTapAndHold = 0;
  float foundationJoystick = 0;
  float foundationTapAndHold = 0;
  float floorJoystick = 0;
  float floorTapAndHold = 0;
  float fenceJoystick = 0;
  float fenceTapAndHold = 0;

  /// The field of exactly that name; 0 when there is none.
  float Field(std::string_view name) const;
};

/// Reads the speeds from the remote configuration whenever it is enabled.
class CursorSpeedProvider : public engine::Component {
 public:
  // Set by the scene.
  std::string _configParam;

  game::CursorSpeed CursorSpeed() const { return _cursorSpeed; }

 private:
  void OnEnable() override;

  game::CursorSpeed _cursorSpeed;
};

/// Gives the cursor on its object one of the speeds.
class CursorSpeedApplier : public engine::Component {
 public:
  // Set by the scene.
  std::string _mechanicFieldName;
  engine::Ref<CursorSpeedProvider> _cursorSpeedProvider;

 private:
  void OnCreate() override { Apply(); }
  void OnEnable() override;
  void OnDisable() override;
  void Apply();
};

/// Lets a converter or a phase on its object ask for a speed by name.
class ConverterCursorSpeedProvider : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<CursorSpeedProvider> _cursorSpeedProvider;

  float GetSpeed(std::string_view mechanicFieldName) const;
};

}  // namespace game
