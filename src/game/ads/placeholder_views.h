#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

// What the player sees of `platform::PlaceholderAds`. With any other mediation service both stay hidden.
namespace game {

/// Shows the banner while the service wants it, with another tip at each refresh.
class PlaceholderBanner : public engine::Component {
 public:
  static constexpr int kRefreshSeconds = 30;

  // Set by the scene.
  engine::Ref<engine::Image> _background;  ///< Holds the whole banner.
  engine::Ref<engine::Label> _tip;
  std::vector<std::string> _tips;

 private:
  void OnUpdate() override;

  std::size_t _framesShown = 0;
};

/// Covers the screen while a rewarded ad runs, and earns the reward at the end of its countdown.
class PlaceholderRewardedCard : public engine::Component {
 public:
  static constexpr int kSeconds = 5;

  // Set by the scene.
  engine::Ref<engine::Object> _screen;
  engine::Ref<engine::Button> _closeButton;  ///< Gives up the reward.
  engine::Ref<engine::Label> _countdown;
  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::Label> _tip;
  std::vector<std::string> _tips;

  bool IsShowing() const;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Show();
  void Hide();

  int _framesLeft = 0;
  std::size_t _timesShown = 0;
  bool _tookFocus = false;
};

}  // namespace game
