#pragma once

#include "game/building/framework/build_phase.h"
#include "game/building/framework/focus_watch.h"

namespace game {

class DirtCleaner;

/// The player rubs the dust off a pane. The phase ends a moment after the pane is clean.
class WindowDust : public BuildPhase {
 public:
  // Set by the scene.
  engine::Ref<DirtCleaner> _windowDirtCleaner;

  void Init(CompleteCallback callback) override;

 protected:
  using BuildPhase::EndPhase;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void DisableControl();
  void EnableControl();
  void OnCleaningComplete();
  /// After a moment in which to admire the pane.
  engine::Task EndPhase();

  FocusWatch _focus;
  bool _isInitPhase = false;  ///< From `Init` until the pane is clean.
};

}  // namespace game
