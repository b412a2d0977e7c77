/*
 * Breaks a window with a gun that fires where the hammer lands. Both approach moves start in Init,
 * but swings are allowed only once the view arrives and the window is initialized. Each demolition
 * raises the broken share until WinPhase drops the rest, after which a task ends the phase and
 * clears the debris.
 */
#include "game/building/demolition/destroy_window_phase.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/destruction/destructible.h"
#include "engine/destruction/devices.h"
#include "engine/scene/object.h"
#include "game/building/utilities/object_translate.h"

namespace game {

using namespace engine;

constexpr float kTapRange = 100;
constexpr float kShootingTime = 0.15F;
constexpr float kCollapseTime = 1;
constexpr float kDebrisLinger = 0.5F;

void DestroyWindowPhase::Init(CompleteCallback callback) {
  _audioSource = GetObject().Add<AudioSource>();
  SetActive({GetObject(), _house, _hammer->GetObject()}, true);
  BuildPhase::Init(std::move(callback));
  _hammerToWindow->MoveToTarget({*this, &DestroyWindowPhase::OnGotMoveHammer});
  _toWindow->MoveToTarget({*this, &DestroyWindowPhase::OnGotMoveWindow});
  // Taken before any blow, so the share is measured against the full number of pieces.
  _childCount = static_cast<float>(_destructibleWindow->GetObject().ChildCount());
  StartHammering();
  StartCounting();
}

void DestroyWindowPhase::OnGotMoveWindow() {
  _destructibleWindow->Initialize();
  AllowSwings();
}

Vec3 DestroyWindowPhase::Aim(Vec3 point) const {
  if (!_destructibleWindow) return point;
  const Vec3 across = glm::abs(_destructibleWindow->GetObject().ToLocal(point));
  // Measured in the window's own axes with depth ignored. At a reach of 1, a tap at (0.5, -0.8) is
  // drawn to the glass, while one at (1.2, 0) stays where it is.
  if (std::max(across.x, across.y) > _reach) return point;
  return NearestStanding(point).value_or(point);
}

void DestroyWindowPhase::OnUpdate() {
  SwingOnTap(kTapRange);
}

void DestroyWindowPhase::ApplyDamage(Vec3 point) {
  if (!_gun->GetObject().IsActive()) return;
  _gun->SetTargetPosition(point);
  SoundBlow(SoundEvents::DESTRUCTION_WINDOW);
  _gun->StartShooting();
  StartAsync(After(kShootingTime, [this] { _gun->StopShooting(); }));
}

void DestroyWindowPhase::HandleActivationBlocks(Destructible& /*rigid*/) {
  ++_activatedBlocks;
  // With 20 pieces and 30 percent to win, five broken give 25 and the sixth gives 30, which wins.
  if (_isStartPhase && _winPercent <= _activatedBlocks * 100 / _childCount) WinPhase();
}

void DestroyWindowPhase::WinPhase() {
  StopHammering();
  if (_destructibleWindow) _destructibleWindow->Activate();
  StartAsync(FinishAfterCollapse());
}

Task DestroyWindowPhase::FinishAfterCollapse() {
  co_await Delay(kCollapseTime);
  // The next phase may already be running while the debris lies for another half second.
  EndPhase(this, true);
  co_await Delay(kDebrisLinger);
  if (_destructibleWindow) _destructibleWindow->GetObject().SetActive(false);
  HideFragments();
}

}  // namespace game
