/*
 * Speeds travel from a remote JSON record into a `CursorSpeed`, and from there by name to cursors
 * and converters. One table ties each name to its member and serves both the parsing and the
 * lookup. The provider replaces its whole set when a record is read; the applier pushes one value
 * into its cursor, while converters ask for theirs.
 */
#include "game/building/cursor/cursor_speed.h"

#include <array>

#include "platform/json.h"
#include "game/building/cursor/base_game_cursor.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/remote_records.h"
#include "game/publisher/game/remote_values.h"

namespace game {
namespace {

struct SpeedField {
  const char* name;
  float CursorSpeed::* value;
};

// Each name is both the key in the record and what scenes put in `_mechanicFieldName`, so renaming
// one breaks both. A member of `CursorSpeed` without an entry here is never filled, and `Field`
// returns 0 for it.
constexpr auto kFields = std::to_array<SpeedField>({
    {"sidewalk", &CursorSpeed::sidewalk},
    {"foundation", &CursorSpeed::foundation},
    {"floor", &CursorSpeed::floor},
    {"bricksTapAndHold", &CursorSpeed::bricksTapAndHold},
    {"bricksDefault", &CursorSpeed::bricksDefault},
    {"roof", &CursorSpeed::roof},
    {"roofPaint", &CursorSpeed::roofPaint},
    {"interior", &CursorSpeed::interior},
    {"fence", &CursorSpeed::fence},
    {"grass", &CursorSpeed::grass},
    {"dogHouse", &CursorSpeed::dogHouse},
    {"windowsBoltsTight", &CursorSpeed::windowsBoltsTight},
    {"sidewalkJoystick", &CursorSpeed::sidewalkJoystick},
    {"sidewalkTapAndHold", &CursorSpeed::sidewalkTapAndHold},
    {"foundationJoystick", &CursorSpeed::foundationJoystick},
    {"foundationTapAndHold", &CursorSpeed::foundationTapAndHold},
    {"floorJoystick", &CursorSpeed::floorJoystick},
    {"floorTapAndHold", &CursorSpeed::floorTapAndHold},
    {"fenceJoystick", &CursorSpeed::fenceJoystick},
    {"fenceTapAndHold", &CursorSpeed::fenceTapAndHold},
});

CursorSpeed ParseSpeeds(const platform::Json& record) {
  CursorSpeed speeds;
  for (const SpeedField& field : kFields) speeds.*field.value = NumberOrZero(record, field.name);
  return speeds;
}

}  // namespace

float CursorSpeed::Field(std::string_view name) const {
  for (const SpeedField& field : kFields) {
    if (name == field.name) return this->*field.value;
  }
  return 0;
}

void CursorSpeedProvider::OnEnable() {
  ReadRemoteJson(_configParam, [this](const platform::Json& record) { _cursorSpeed = ParseSpeeds(record); }, "");
}

// Applying at once covers speeds that are already there; the listener applies them again whenever
// a fetched configuration is announced.
void CursorSpeedApplier::OnEnable() {
  Apply();
  EventManager::StartListening(events::kVarionFetchedConfig, *this, &CursorSpeedApplier::Apply);
}

void CursorSpeedApplier::OnDisable() {
  EventManager::StopListening(*this);
}

// An unknown name yields 0, which the cursors ignore, so a misspelt field silently leaves the
// cursor its own speed. The object must carry a `BaseGameCursor`.
void CursorSpeedApplier::Apply() {
  GetObject().Get<BaseGameCursor>().SetCursorSpeed(_cursorSpeedProvider->CursorSpeed().Field(_mechanicFieldName));
}

float ConverterCursorSpeedProvider::GetSpeed(std::string_view mechanicFieldName) const {
  return _cursorSpeedProvider->CursorSpeed().Field(mechanicFieldName);
}

}  // namespace game
