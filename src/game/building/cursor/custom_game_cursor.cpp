/*
 * A routine turns pointer movement into movement of the cursor's object. Each turn of its loop
 * notes the pointer, waits for the end of the frame and scales the difference into a move along
 * the ground. That move then goes through a converter, is limited to an area, or pans the map. The
 * derived cursor replaces the loop and the gain but shares the steps for measuring a drag.
 */
#include "game/building/cursor/custom_game_cursor.h"

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "game/building/cursor/cursor_area.h"
#include "game/building/cursor/cursor_converters.h"
#include "game/building/cursor/mechanic_providers.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/level.h"

namespace game {

using namespace engine;

namespace {

// Normalizing after dropping the height keeps a drag from losing speed when the camera looks
// steeply down.
Vec3 Flat(Vec3 axis) {
  return Normalized({axis.x, 0, axis.z});
}

bool IsMapShown() {
  const auto manager = GameManager::Instance();
  return manager && manager->CurrentLevel() && !manager->CurrentLevel()->CurrentLand();
}

}  // namespace

void CustomGameCursor::StartHandler() {
  // A converter that is already set wins over the provider's.
  if (const auto provider = GetObject().Find<CursorMechanicsProvider>(); provider && !_converterPosition) {
    _converterPosition = provider->GetCursor();
  }
  RestartInput();
}

// The old routine is stopped first; two running loops would apply each drag twice.
void CustomGameCursor::RestartInput() {
  _cor.Stop();
  _cor = StartRoutine(HandlerInput(GetObject()));
}

void CustomGameCursor::SetCursorSpeed(float sence) {
  if (sence > 0) _sence = sence;
}

Vec2 CustomGameCursor::DragGain() const {
  return Vec2(_sence * kPhysicsStep * kFramesPerSecond);
}

// The pointer is noted even when it is not held, and `DragSinceLastStep` and `PanMap` rely on what
// is stored here, so call this first in every step.
bool CustomGameCursor::BeginDragStep() {
  _lastMousePosition = Input().PointerPosition();
  if (const auto camera = Camera::Main()) _cameraOffset = camera->GetObject().Position() - _startPosition;
  return Input().PointerHeld() && !_focus.IsPaused();
}

Vec2 CustomGameCursor::DragSinceLastStep() const {
  return Input().PointerPosition() - _lastMousePosition;
}

Vec3 CustomGameCursor::AlongGround(Vec2 drag) {
  const auto camera = Camera::Main();
  if (!camera) return kZero;
  return Flat(camera->GetObject().Forward()) * drag.y + Flat(camera->GetObject().Right()) * drag.x;
}

Task CustomGameCursor::HandlerInput(Ref<Object> followed) {
  // The area is fixed when the routine starts; an anchor that moves later does not shift it until
  // a restart.
  const CursorArea area(_anchorBoundsMouseController ? *_anchorBoundsMouseController : *followed,
                        _boundsMouseController);
  while (true) {
    const bool dragging = BeginDragStep();
    // In frames without a hold the converter may still move the cursor, as a glide does; a popup
    // freezes that too.
    if (!dragging && !_focus.IsPaused() && _converterPosition) {
      followed->SetPosition(_converterPosition->GetPosition(followed->Position()));
    }
    co_await EndOfFrame();
    // `dragging` dates from before the wait, so the last movement still counts if the finger lifts
    // during it.
    if (!dragging) continue;

    const Vec2 drag = DragSinceLastStep() * DragGain();
    const Vec3 move = AlongGround(drag);
    const Vec3 position = followed->Position();
    if (_converterPosition) {
      followed->SetPosition(_converterPosition->GetPosition(position, move, drag));
    } else {
      followed->SetPosition(IsMapShown() ? PanMap(position, move, area) : area.Clamp(position + move));
    }
  }
}

// Each axis is judged alone, so the map can still slide along an edge. If the limit on x is 10 and
// the offset 12, a move of +1 is dropped but -1 goes through. The position itself is not clamped,
// so one step may overshoot the limit.
Vec3 CustomGameCursor::PanMap(Vec3 position, Vec3 move, const CursorArea& area) const {
  for (const int axis : {0, 2}) {
    const bool pushesFurtherOut = (_cameraOffset[axis] > area.max[axis] && move[axis] > 0) ||
                                  (_cameraOffset[axis] < area.min[axis] && move[axis] < 0);
    if (!pushesFurtherOut) position[axis] += move[axis];
  }
  return position;
}

void GameCursorConfigAxeBazis::StartHandler() {
  _converterPosition = GetObject().Find<ConverterCursorComplexPosition>();
  RestartInput();
}

Vec2 GameCursorConfigAxeBazis::DragGain() const {
  // The converter is looked up afresh, so the gain is right even before `StartHandler`. With
  // `_sence` 0.01 and axes (1, 2), walls give (0.005, 0.01).
  const bool walled = static_cast<bool>(GetObject().Find<ConverterCursorComplexPosition>());
  return _additionalSence * _sence * (walled ? ConverterCursorComplexPosition::kShareOfDrag : 1.0F);
}

Task GameCursorConfigAxeBazis::HandlerInput(Ref<Object> followed) {
  const Vec3 home = followed->Position();
  while (true) {
    const bool dragging = BeginDragStep();
    co_await EndOfFrame();
    if (!dragging) continue;

    const Vec2 drag = DragSinceLastStep() * _sence;
    // The axis factors go into the move alone. The converter's half share is left out here because
    // it applies that itself.
    const Vec3 move = AlongGround(drag * _additionalSence);
    const Vec3 position = followed->Position();
    // Unlike the base loop, this builds the area anew for each step, so it follows a moving
    // anchor.
    followed->SetPosition(
        _converterPosition
            ? _converterPosition->GetPosition(position, move, drag)
            : CursorArea(_anchorBoundsMouseController, home, _boundsMouseController).Clamp(position + move));
  }
}

}  // namespace game
