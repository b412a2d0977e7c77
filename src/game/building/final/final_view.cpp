/*
 * Closes the building with a camera glide, confetti and a timer, all started together in Init and
 * none waiting for another.
 */
#include "game/building/final/final_view.h"

#include <utility>

#include "engine/camera/virtual_camera.h"
#include "engine/core/runtime.h"

namespace game {

using namespace engine;

constexpr float kViewTime = 2;
constexpr float kConfettiTime = 5;

void AnimationCameraFullBuild::Init() {
  _virtualCam->GetObject().SetPosition(_startpoint->Position());
  StartAnimation();
}

void AnimationCameraFullBuild::StartAnimation() {
  StartRoutine(Glide());
}

Task AnimationCameraFullBuild::Glide() {
  const double start = GameTime();
  for (double share = 0; share < 1;) {
    co_await EndOfFrame();
    // At a glide time of 6, 1.5 seconds give a share of 0.25. A time of zero gives 1 at once,
    // which avoids the division and ends the loop.
    share = _timeMove > 0 ? (GameTime() - start) / _timeMove : 1;
    GetObject().SetPosition(Lerp(_startpoint->Position(), _endPoint->Position(), static_cast<float>(share)));
  }
}

void FinalView::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _camAnimation->Init();
  StartAsync(ThrowConfetti());
  // By default the confetti runs from second 1 to second 6, so it outlasts the phase.
  StartAsync(After(kViewTime, [this] { EndPhase(this, true); }));
}

Task FinalView::ThrowConfetti() {
  co_await Delay(_delayEnableConfetti);
  SetActive(_confetti, true);
  co_await Delay(kConfettiTime);
  SetActive(_confetti, false);
}

}  // namespace game
