/*
 * Runs the mowing phase from the engine's first sound to the lawn sinking away. `TileGrass::Init`
 * starts the sound, the delayed arrival of the cursor and the `MowingUI` beside it, if there is
 * one. `MowingUI` then works out each frame how much grass still stands and calls `CallEndPhase`
 * once when little enough is left. That stops the mower and hands over to `ClearAway`, which ends
 * the phase after its animations.
 */
#include "game/building/yard/tile_grass.h"

#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/grass/mowing_manager.h"
#include "game/building/yard/lawn_mower.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

constexpr float kEngineFadeOut = 0.4F;
constexpr float kSunkLevel = -0.2F;
constexpr float kSinkTime = 1;

void TileGrass::OnEnable() {
  // Changes just the volume, so the engine sound runs on and can be heard again when the setting
  // is turned back on.
  EventManager::StartListening(events::kSoundSettingChanged, *this, [this] {
    _audioSource->AudioSource()->SetVolume(Saves::SoundSetting().Value() != 0 ? 1 : 0);
  });
  EventManager::StartListening(events::kJoystickGameCursorIsUsing, *this, [this] { _vibrationAllowed = true; });
  EventManager::StartListening(events::kJoystickGameCursorIsNotUsing, *this, [this] { _vibrationAllowed = false; });
}

void TileGrass::OnDisable() {
  EventManager::StopListening(*this);
  _focus.Stop();
}

void TileGrass::OnUpdate() {
  if (_vibrationAllowed && _isInit) VibroEmiter::Vibrate(TypeVibroConfig::EASY);
}

void TileGrass::Init(CompleteCallback callback) {
  BuildPhaseCursor::Init(std::move(callback));
  _isInit = true;
  // Kept so that `CallEndPhase` can stop the routine at whichever wait it has reached.
  _bringing = StartRoutine(BringCursor());
  if (const auto watcher = GetObject().Find<MowingUI>()) watcher->Init();
  if (_audioSource->AudioSource()->IsPlaying()) {
    _audioSource->AudioSource()->SetVolume(1);
  } else {
    _audioSource->PlaySound(SoundEvents::LAWN_MOWER);
  }
}

Task TileGrass::BringCursor() {
  co_await Delay(_delayActivatePointCuriosity);
  FollowCursor();
  co_await PopIn(_cursor->GetObject());
  _cursor->StartHandler();
  _focus.Start(CursorFocusHandlers());
}

void TileGrass::CallEndPhase() {
  // A lawn that is mown from the start would otherwise bring the joystick after putting it away.
  _bringing.Stop();
  if (const auto mower = GetObject().FindInChildren<LawnMower>()) {
    mower->_renderContainer->SetActive(false);
    mower->SetEnabled(false);
    _audioSource->StopSound(kEngineFadeOut);
    _vibrationAllowed = false;
  }
  StartAsync(ClearAway());
}

Task TileGrass::ClearAway() {
  // The steps wait for one another: the grass sinks before it is hidden, and the phase ends when
  // the cursor has popped out.
  co_await MoveAxisTo(*_grassTransform, Axis::kY, kSunkLevel, kSinkTime);
  _grassTransform->SetActive(false);
  _isInit = false;
  _focus.Stop();
  _cursor->StopHandler();
  co_await PopOut(_cursor->GetObject());
  EndWithThumbsUp();
}

void TileGrass::Generate() {
  // Gives a value on either side of zero. A `_sizeGenerate.x` of 4 spreads tufts from -2 to 2
  // around the anchor, and a `_randomScale` of 0.2 scales each axis separately between 0.8 and
  // 1.2.
  const auto within = [](float reach) { return Random().Range(-reach, reach); };
  for (int i = 0; i < _countgenerate; ++i) {
    const Vec3 offset{within(_sizeGenerate.x / 2), 0, within(_sizeGenerate.z / 2)};
    const Quat turn = AngleAxis(Random().Range(0, 360), kUp);
    Object& tuft = _prefGrass.Instantiate(GetObject(), _pointAnchorRandom->Position() + offset, turn);
    tuft.SetLocalScale(kOne + Vec3{within(_randomScale), within(_randomScale), within(_randomScale)});
    ++_lastGrass;
  }
}

// The margin is used twice: as a share of markers that need not be mown, and as a bonus that grows
// with progress. With 100 markers, a margin of 0.1 and 55 standing, 10 are spared, (55 - 10) / 90
// leaves 0.5, and the bonus of 0.05 makes it 45 percent.
float MowingUI::PercentStanding(int standing, int total, float marginError) {
  const float spared = marginError * static_cast<float>(total);
  const float toMow = static_cast<float>(total) - spared;
  // Also covers a lawn without markers, which would otherwise divide by zero; it counts as fully
  // mown.
  if (toMow <= 0) return 0;
  const float left = (static_cast<float>(standing) - spared) / toMow;
  // Halves go to the even number.
  return std::nearbyint(Clamp01(left - marginError * Clamp01(1 - left)) * 100);
}

void MowingUI::Init() {
  _tileGrass = GetObject().Find<TileGrass>();
  _isFirstCall = false;
  _didInit = true;
}

void MowingUI::OnUpdate() {
  if (!_didInit) return;
  MowingProgress = PercentStanding(static_cast<int>(mowingManager->StandingMarkers().size()),
                                   mowingManager->TotalMarkers(), mowingManager->MarginError());
  // The value falls from 100 as the lawn is mown: with `_grassEndValue` at 5, 6 goes on and 5 ends
  // it. The flag is touched only once the limit is reached, and then blocks the calls of later
  // frames.
  if (MowingProgress <= _grassEndValue && !std::exchange(_isFirstCall, true)) _tileGrass->CallEndPhase();
}

}  // namespace game
