/*
 * Lifts a wall's bricks above their places and drops them back line by line, then ends the phase.
 * `OnCreate` settles which bricks take part, and `Init` starts the drop at once. `DropLines` does
 * not wait for the tweens that `Drop` starts, so with a short delay several lines are in the air
 * together.
 */
#include "game/building/walls/wall_animation_brick.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/building/walls/bricks_provider.h"
#include "game/building/walls/wall_stage.h"
#include "game/core/audio/sound_system.h"

namespace game {

using namespace engine;

void WallAnimationBrick::OnCreate() {
  _audioSource = GetObject().Add<AudioSource>();
  if (const auto provider = GetObject().Find<BricksProvider>()) {
    provider->SplitBricks();
    _bricks = provider->AutomaticallyPlacedBricks();
  }
}

void WallAnimationBrick::OnStart() {
  if (_prepareBricksOnStart) PrepairBricksToAnimation();
}

void WallAnimationBrick::PrepairBricksToAnimation() {
  // `_isDropping` is never cleared, so a late call cannot hide bricks that have begun to fall.
  if (_isDropping || _stage->IsCompleted()) return;
  for (const auto& brick : _bricks) brick->GetObject().SetActive(false);
}

void WallAnimationBrick::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  PostAnimationsBricks();
}

void WallAnimationBrick::PostAnimationsBricks() {
  if (_bricks.empty()) {
    EndPhase(this, true);
    return;
  }
  _isDropping = true;
  std::vector<Bricks> lines = FiltrationBricks(_bricks);
  for (const auto& brick : _bricks) {
    Object& object = brick->GetObject();
    object.SetPosition(object.Position() + kUp * _startYOffsetBrick);
    object.SetActive(true);
    brick->SetState(TypeStateBrick::BRICK_COMPLETE);
  }
  SoundSystem::Play(SoundEvents::WALL_BUILDING_ANIMATION, _audioSource);
  StartAsync(DropLines(std::move(lines)));
}

Task WallAnimationBrick::DropLines(std::vector<Bricks> lines) {
  for (const Bricks& line : lines) {
    for (const auto& brick : line) Drop(*brick);
    co_await Delay(_delayBetweenBrick);
  }
  // Outlasts the last line's tween: with a 0.5 s drop the phase ends at least 1 s after that line
  // started.
  co_await Delay(2 * _timeAnimation);
  EndPhase(this, true);
}

void WallAnimationBrick::Drop(Brick& brick) {
  Object& object = brick.GetObject();
  // Takes off the same offset that was added at the start, so the brick lands exactly where the
  // scene placed it.
  MoveTo(object, object.Position() - kUp * _startYOffsetBrick, _timeAnimation)
      .SetEase(Ease::kInSine)
      .OnComplete(*this, [this, &brick] {
        Brick::Vibrate();
        BrickLanded(brick);
      });
}

}  // namespace game
