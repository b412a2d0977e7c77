#pragma once

#include "engine/ui/button.h"

namespace game {

/// The hidden way into the debug console: a press held for 11 to 59 seconds of any minute.
class DebugConsoleButton : public engine::Button {
 public:
  // Set by the scene.
  bool _doesNothing = false;

  void OnPress(engine::Vec2 point) override;
  void OnRelease(bool inside) override;

 private:
  double _pressTime = 0;
};

/// Keeps its object hidden outside developer builds, also once the debug console has been started.
class DisablerNonDebug : public engine::Component {
  void OnCreate() override;
};

/// Hides a button at its first frame.
class DebugPanelButton : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _button;

  void ShowDebugPanel() const {}

 private:
  void OnStart() override;
};

}  // namespace game
