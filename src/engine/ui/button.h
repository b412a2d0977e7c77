#pragma once

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// Clicks when a press on it lifts on it. It dips while held, with all it holds, and is greyed while not interactable.
class Button : public Control {
 public:
  // Set by the scene.
  float _pressedScale = 0.93F;
  bool _greysOut = true;

  Signal<> Clicked;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// The scale it is drawn at. Its rectangle stays as it is, so that a press near the edge does not slip off.
  float DipScale() const { return Lerp(1, _pressedScale, _dip); }

  void OnPress(Vec2 point) override;
  void OnRelease(bool inside) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;
  virtual void Click() { Clicked(); }

 private:
  bool _interactable = true;
  bool _held = false;
  float _dip = 0;
};

/// A button that is on or off, and shows one look or the other.
class Toggle : public Button {
 public:
  // Set by the scene.
  Ref<Object> _onLook;
  Ref<Object> _offLook;

  Signal<bool> Changed;  ///< The player switched it.

  bool IsOn() const { return _on; }
  /// Does not raise `Changed`.
  void SetOn(bool on);

 protected:
  void Click() override;

 private:
  bool _on = false;
};

}  // namespace engine
