/*
 * Fills an image frame by frame over a set time.
 */
#include "game/ui/screens/loading_bar.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

void LoadingBar::Init() {
  _imgProgress->_fillAmount = 0;
}

Task LoadingBar::StartFakeLoading() {
  float elapsed = 0;
  // A time of zero or less skips the loop and its division, and fills the bar at once.
  while (elapsed < _timeLoad) {
    _imgProgress->_fillAmount = elapsed / _timeLoad;
    elapsed += kFrameTime;
    co_await EndOfFrame();
  }
  _imgProgress->_fillAmount = 1;
}

}  // namespace game
