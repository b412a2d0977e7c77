#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class ATTApssflayerManager;
class LoadingBar;
class QuillonManager;

/// Takes a launch from the loading scene to the game: wakes the services one by one, starts the publisher's libraries
/// and waits for a configuration. A step that fails is logged and left behind, so the player always arrives.
class LoadingSceneManager : public engine::Component {
 public:
  static constexpr std::string_view GAME_SCENE = "Game";

  // Set by the scene.
  engine::Ref<LoadingBar> _bar;
  std::vector<engine::Ref<engine::Object>> _objectsForEnable;  ///< Inactive at first; switched on in this order.
  /// Each of these two pauses lasts one whole millisecond for every 1000 in its value, and a frame at least.
  float _delayStartSeconds = 0;
  float _delayEnableBetweenEachComponenSeconds = 0;
  int _delayFramesBetweenInitializeComponents = 0;
  engine::Ref<QuillonManager> _quillonManager;
  engine::Ref<ATTApssflayerManager> _attManager;  ///< The launch does not wait for it.

  /// What the attribution service knows the game by. Both are settings.
  static const std::string& AppId();
  static const std::string& Key();

 private:
  void OnStart() override;
  engine::Task Launch();
  engine::Task EnableServices();
  engine::Task StartAnalytics();
  engine::Task FetchConfiguration();
};

}  // namespace game
