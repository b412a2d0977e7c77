#pragma once

#include "engine/scene/component.h"
#include "game/ui/panels/base_panel.h"

namespace game {

/// Checks the connection once, a while after its scene starts.
class CheckerInternet : public engine::Component {
 public:
  // Set by the scene.
  float _timerRepeateSuccessRequest = 15;  ///< In seconds.

  /// Whether a check is still to come.
  bool IsListening() const { return _cor.IsRunning(); }
  /// Checks after `seconds`, in place of any check still to come.
  void StartCycle(float seconds);
  /// The game plays on without a connection, so the answer changes nothing.
  void CallBackChecked(bool /*answer*/) {}
  void ClearCor() { _cor.Stop(); }

 private:
  void OnStart() override { StartCycle(_timerRepeateSuccessRequest); }
  void Check();

  engine::Routine _cor;
};

/// Holds the focus for as long as it is shown.
class NoInternetMenu : public BasePanel {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
