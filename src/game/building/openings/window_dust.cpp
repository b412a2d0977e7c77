/*
 * Lets the pane be cleaned only while the phase is running and the game has focus, and ends the
 * phase shortly after the cleaner reports completion.
 */
#include "game/building/openings/window_dust.h"

#include <utility>

#include "game/building/openings/dirt_cleaner.h"

namespace game {

using namespace engine;

constexpr float kAdmireTime = 0.6F;

void WindowDust::OnEnable() {
  _focus.Start({.pause = {*this, &WindowDust::DisableControl}, .resume = {*this, &WindowDust::EnableControl}});
  _windowDirtCleaner->OnCleaningComplete.Add(*this, &WindowDust::OnCleaningComplete);
}

void WindowDust::OnDisable() {
  _focus.Stop();
  if (_windowDirtCleaner) _windowDirtCleaner->OnCleaningComplete.RemoveAll(*this);
}

void WindowDust::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  _isInitPhase = true;
  // When paused at this point, the resume callback enables cleaning later.
  if (!_focus.IsPaused()) EnableControl();
}

void WindowDust::DisableControl() {
  _windowDirtCleaner->ForbidCleaning();
}

void WindowDust::EnableControl() {
  // Focus may return before `Init` or after the pane is clean, and neither may allow cleaning.
  if (_isInitPhase) _windowDirtCleaner->AllowCleaning();
}

void WindowDust::OnCleaningComplete() {
  if (std::exchange(_isInitPhase, false)) StartRoutine(EndPhase());
}

Task WindowDust::EndPhase() {
  co_await Delay(kAdmireTime);
  EndPhase(this, true);
}

}  // namespace game
