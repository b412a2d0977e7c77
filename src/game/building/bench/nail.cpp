/*
 * Moves a nail in by hammer blows and animates the hammer. A swing calls back at the moment of
 * impact; the nail then goes to a middle position, or to its end on the last blow, where it
 * reports completion.
 */
#include "game/building/bench/nail.h"

#include <utility>

#include "engine/tween/tween.h"
#include "game/core/audio/sound_system.h"
#include "game/core/audio/vibro_emiter.h"

namespace game {

using namespace engine;

constexpr float kFirstHitShare = 0.38F;
constexpr Vec3 kRaise{0, 0, -30};
constexpr Vec3 kStrike{0, 0, 50};
constexpr float kRaiseTime = 0.25F;
constexpr float kStrikeTime = 0.12F;
constexpr float kRecoverTime = 0.1F;

void Nail::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
}

void Nail::Init(Callback<Nail&> callback) {
  _isInit = true;
  _callbackComplete = std::move(callback);
  // Measured from where the nail stands now: from 0 to 10, the middle is 3.8.
  _middlePosition = Lerp(GetObject().Position(), _endPosition->Position(), kFirstHitShare);
}

void Nail::Took() {
  if (!_isInit) return;
  Vibrate();
  SoundSystem::Play(SoundEvents::NAIL_HAMMER, _audioSource, 0, PitchJitter());
  Struck();
  if (++_currentCount == _count) {
    FinishPosition();
  } else {
    GetObject().SetPosition(_middlePosition);
  }
}

void Nail::FinishPosition() {
  GetObject().SetPosition(_endPosition->Position());
  _callbackComplete(*this);
}

void Nail::Vibrate() {
  VibroEmiter::Vibrate(TypeVibroConfig::LIGHT);
}

void NailHammer::Hit(Callback<> callback) {
  // The rest pose is read only when no swing is under way, or a half-raised hammer would be stored
  // as its rest.
  if (!std::exchange(_swinging, true)) _rest = GetObject().LocalRotation();
  _swing = StartRoutine(Swing(std::move(callback)));
  if (!_swing.IsRunning()) _swinging = false;
}

// Disabling in mid-swing cancels the routine and its tweens, then restores the pose, so the next
// `Hit` reads a true rest rotation.
void NailHammer::OnDisable() {
  if (!std::exchange(_swinging, false)) return;
  _swing.Stop();
  StopTweens(GetObject());
  GetObject().SetLocalRotation(_rest);
}

Task NailHammer::Swing(Callback<> blow) {
  co_await RotateBy(GetObject(), kRaise, kRaiseTime, Space::kLocal);
  co_await RotateBy(GetObject(), kStrike, kStrikeTime, Space::kLocal);
  // The blow lands 0.37 seconds in, with the hammer 20 degrees past its rest (-30 + 50), before it
  // recovers.
  blow();
  co_await RotateTo(GetObject(), _rest, kRecoverTime, Space::kLocal);
  _swinging = false;
}

}  // namespace game
