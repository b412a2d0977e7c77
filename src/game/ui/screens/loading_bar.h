#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// The launch's bar. It shows the time that has passed, not the work that is done.
class LoadingBar : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Image> _imgProgress;
  float _timeLoad = 1;  ///< In seconds.

  void Init();
  /// For the caller to run. Ends with the bar full, after `_timeLoad`.
  engine::Task StartFakeLoading();
};

}  // namespace game
