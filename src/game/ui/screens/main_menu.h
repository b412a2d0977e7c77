#pragma once

#include "game/ui/panels/base_panel.h"

namespace game {

/// The start screen.
class MainMenu : public BasePanel {
 public:
  /// Only the first tap of each showing counts.
  void OnClickTapToStart();

 private:
  void OnEnable() override { _didClick = false; }

  bool _didClick = false;
};

/// The panel that is on top during play.
class Gameplay : public BasePanel {};

}  // namespace game
