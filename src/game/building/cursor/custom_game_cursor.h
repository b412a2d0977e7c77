#pragma once

#include "game/building/cursor/base_game_cursor.h"
#include "game/building/framework/focus_watch.h"

namespace game {

class IConverterCursorPosition;
struct CursorArea;

/// The drag cursor: it moves over the ground as the finger moves over the screen, wherever the finger is. It also pans
/// the city map. A press only notes the pointer; moving begins in the next frame.
class CustomGameCursor : public BaseGameCursor {
 public:
  // Set by the scene.
  /// The centre of the allowed area; without one, where it stood when it was started.
  engine::Ref<engine::Object> _anchorBoundsMouseController;
  engine::Vec3 _boundsMouseController = engine::kZero;  ///< Its half size along x and z.
  float _sence = 0.0075F;
  engine::Ref<IConverterCursorPosition> _converterPosition;
  /// On the map the area limits the camera's offset from this point, not the cursor.
  engine::Vec3 _startPosition{22.5F, 0, -45};

  void StartHandler() override;
  void StopHandler() override { _cor.Stop(); }
  void SetCursorSpeed(float sence) override;
  /// To the world's origin.
  void ResetPosition() { GetObject().SetPosition(engine::kZero); }

  /// Started, and not paused by a popup.
  bool TakesInput() const { return _cor.IsRunning() && !_focus.IsPaused(); }
  /// World units moved for one screen unit of drag.
  virtual engine::Vec2 DragGain() const;

 protected:
  virtual engine::Task HandlerInput(engine::Ref<engine::Object> followed);
  void RestartInput();
  /// Whether the pointer is held with no popup in the way; if so, the next drag is measured from here.
  bool BeginDragStep();
  engine::Vec2 DragSinceLastStep() const;
  /// A drag as a move along the ground, with the screen's up pointing away from the camera.
  static engine::Vec3 AlongGround(engine::Vec2 drag);

  void OnEnable() override { _focus.Start(); }
  void OnDisable() override { _focus.Stop(); }

 private:
  engine::Vec3 PanMap(engine::Vec3 position, engine::Vec3 move, const CursorArea& area) const;

  engine::Routine _cor;
  engine::Vec2 _lastMousePosition{0, 0};
  engine::Vec3 _cameraOffset = engine::kZero;  ///< The camera's, from `_startPosition`, when the drag step began.
  FocusWatch _focus;
};

/// A drag cursor with a sensitivity for each axis, kept out of walls by the `ConverterCursorComplexPosition` beside it.
class GameCursorConfigAxeBazis : public CustomGameCursor {
 public:
  // Set by the scene.
  engine::Vec2 _additionalSence{1, 1};

  void StartHandler() override;
  /// Counts the share of each drag that the walls' converter beside it takes.
  engine::Vec2 DragGain() const override;

 protected:
  engine::Task HandlerInput(engine::Ref<engine::Object> followed) override;
};

}  // namespace game
