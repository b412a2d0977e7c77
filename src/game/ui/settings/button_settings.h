#pragma once

#include "game/ui/panels/base_button.h"
#include "game/ui/panels/panel_ids.h"

namespace game {

/// Opens the settings, and hides until they are closed.
class ButtonSettings : public BaseButton {
 public:
  static constexpr int SETTINGS_POPUP_ID = panels::kSettings;

  void OnClick() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
