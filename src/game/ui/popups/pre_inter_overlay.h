#pragma once

#include <string>
#include <string_view>

#include "game/ui/panels/base_panel.h"

namespace engine {
class Label;
}

namespace game {

/// Counts down the seconds to an interstitial, and then asks for it.
class PreInterOverlay : public BasePanel {
 public:
  static constexpr std::string_view OVERLAY_TIMEOUT = "interstitial_overlay_timeout";
  static constexpr std::string_view OVERLAY_TITLE = "interstitial_overlay_title";
  static constexpr std::string_view OVERLAY_TEXT = "interstitial_overlay_text";

  // Set by the scene.
  engine::Ref<engine::Label> _titleText;
  engine::Ref<engine::Label> _text;
  engine::Ref<engine::Label> _countdownText;

 private:
  void OnEnable() override;
  engine::Task CountDown();

  int _overlayTimeout = 3;
  std::string _overlayTitle = "1HOLD ON!";
  std::string _overlayText = "2Let’s chill some seconds";
};

}  // namespace game
