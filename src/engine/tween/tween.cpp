/*
 * Runs value changes frame by frame. The free functions at the bottom pack a reader and a writer
 * into a `Begin`, the player keeps it in a shared state, and `Step` advances that state until it
 * ends. The player's list owns the states while a `Tween` holds a weak pointer, so calls on an
 * erased tween find nothing to change. `Begin` runs at the first step past the delay, which is why
 * setters chained right after the start still count. Stopping just raises a flag, and the entry
 * leaves the list at the end of the next `Step`.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/failure.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_player.h"

namespace engine {

struct TweenState {
  bool IsActive() const { return !ended && target.IsAlive(); }
  void Advance();
  float ShareAt(int loopIndex, float time) const;

  Handle target;
  float duration = 0;
  TweenPlayer::Begin begin;
  // Empty until `begin` has run, which is how `Advance` knows whether the start value has been
  // read.
  TweenPlayer::Apply apply;
  Signal<> completed;
  Ease ease = Ease::kOutQuad;
  float delay = 0;
  int loops = 1;
  Tween::Loop loop = Tween::Loop::kRestart;
  // Steps taken while not paused, those within the delay included. Time is derived from this count
  // instead of being summed, so rounding errors do not build up.
  int frames = 0;
  bool relative = false;
  bool paused = false;
  bool ended = false;
};

void TweenState::Advance() {
  // Keeps a duration that is a whole number of frames from taking one more.
  constexpr double kSlack = 1e-5;
  const double elapsed = static_cast<double>(++frames) / kFramesPerSecond - delay;
  // Still within the delay. A delay of exactly one frame gives 0 at the first step, so the second
  // step is the first to move anything.
  if (elapsed < kSlack) return;
  if (!apply) apply = begin(relative);

  // Tested before the division below, so a duration of zero finishes at once, even when looping
  // forever. Three loops of 0.5 seconds end when 1.5 is reached.
  if (duration <= 0 || (loops != Tween::kForever && elapsed + kSlack >= double{duration} * loops)) {
    // Raised before the last value is applied and `completed` fires, so a callback that asks finds
    // the tween inactive.
    ended = true;
    // Lands on the end of the last loop, not always on the end value: two yoyo loops give index 1
    // and share 0, back at the start, and three incremental loops give 3.
    apply(ShareAt(loops == Tween::kForever ? 0 : loops - 1, 1));
    completed();
    return;
  }
  // The whole part is the loop and the fraction the place in it: 1.25 seconds at a duration of 0.5
  // is 2.5, so loop 2, half way.
  const double played = elapsed / duration;
  apply(ShareAt(static_cast<int>(played), static_cast<float>(played - std::floor(played))));
}

float TweenState::ShareAt(int loopIndex, float time) const {
  // Odd loops run the same curve backwards by mirroring the time, so the way back retraces the way
  // out.
  if (loop == Tween::Loop::kYoyo && loopIndex % 2 == 1) return Eased(ease, 1 - time);
  return Eased(ease, time) + (loop == Tween::Loop::kIncremental ? static_cast<float>(loopIndex) : 0);
}

Tween TweenPlayer::Start(const Entity& target, float seconds, Begin begin) {
  return Tween(_tweens.emplace_back(std::make_shared<TweenState>(
      TweenState{.target = target.GetHandle(), .duration = seconds, .begin = std::move(begin)})));
}

void TweenPlayer::StopAll(const Entity& target) {
  // Marks without erasing, since a callback may call this while `Step` is walking the list by
  // index.
  for (const auto& tween : _tweens) tween->ended |= tween->target == target.GetHandle();
}

void TweenPlayer::Step() {
  // Tweens that a callback starts land behind `count` and take their first step in the next frame.
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state and not to the list's pointer, which moves if a callback starts a tween
    // and the vector grows.
    TweenState& tween = *_tweens[i];
    if (!tween.IsActive() || tween.paused) continue;
    try {
      tween.Advance();
    } catch (...) {
      // Ended so that it does not throw again in the next frame; the loop goes on with the other
      // tweens.
      tween.ended = true;
      LogCaught();
    }
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

// The delay is subtracted from the time since the first step, so changing it midway shifts the
// current place.
Tween Tween::SetDelay(float seconds) const {
  if (const auto state = _state.lock()) state->delay = seconds;
  return *this;
}

// Has an effect only before `begin` runs, which takes the flag once.
Tween Tween::SetRelative() const {
  if (const auto state = _state.lock()) state->relative = true;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  if (const auto state = _state.lock()) {
    state->loops = count;
    state->loop = loop;
  }
  return *this;
}

// `Step` passes over a paused tween without counting the frame, so `Play` goes on from the same
// place.
Tween Tween::Pause() const {
  if (const auto state = _state.lock()) state->paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (const auto state = _state.lock()) state->paused = false;
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  if (const auto state = _state.lock()) state->completed.Add(std::move(callback));
  return *this;
}

void Tween::Stop() const {
  if (const auto state = _state.lock()) state->ended = true;
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsActive();
}

Wait Tween::operator co_await() const {
  // The handle is copied because the awaited tween is often a temporary.
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

namespace {

// The player calls these only while the object lives, so they may hold it by plain reference.
template <class Read, class Write, class Value>
Tween Between(Object& object, Read read, Write write, Value end, float seconds) {
  return Slot<TweenPlayer>().Start(object, seconds, [=](bool relative) -> TweenPlayer::Apply {
    // Read when the delay is over, so the change starts from wherever the object is by then.
    const Value from = read();
    const Value to = relative ? from + end : end;
    // At share 1 this yields `to`, and beyond 1 it goes on in a straight line: from 10 to 14 at
    // share 2.5 gives 20.
    return [=](float share) { write(from * (1 - share) + to * share); };
  });
}

Vec3 PositionIn(const Object& object, Space space) {
  return space == Space::kWorld ? object.Position() : object.LocalPosition();
}

void SetPositionIn(Object& object, Space space, Vec3 position) {
  space == Space::kWorld ? object.SetPosition(position) : object.SetLocalPosition(position);
}

}  // namespace

Tween MoveTo(Object& object, Vec3 position, float seconds, Space space) {
  const auto read = [&object, space] { return PositionIn(object, space); };
  const auto write = [&object, space](Vec3 value) { SetPositionIn(object, space, value); };
  return Between(object, read, write, position, seconds);
}

Tween MoveAxisTo(Object& object, Axis axis, float value, float seconds, Space space) {
  // Relies on `Axis` listing x, y and z in the order of the vector's components.
  const int index = static_cast<int>(axis);
  const auto read = [&object, space, index] { return PositionIn(object, space)[index]; };
  const auto write = [&object, space, index](float coordinate) {
    // Read afresh at every write, as a position kept from the start would undo what other tweens
    // do to the other axes.
    Vec3 position = PositionIn(object, space);
    position[index] = coordinate;
    SetPositionIn(object, space, position);
  };
  return Between(object, read, write, value, seconds);
}

Tween ScaleTo(Object& object, Vec3 localScale, float seconds) {
  const auto read = [&object] { return object.LocalScale(); };
  const auto write = [&object](Vec3 value) { object.SetLocalScale(value); };
  return Between(object, read, write, localScale, seconds);
}

Tween RotateTo(Object& object, Quat rotation, float seconds, Space space) {
  // The flag for a relative end is ignored here and in `RotateBy`.
  return Slot<TweenPlayer>().Start(object, seconds, [&object, rotation, space](bool) -> TweenPlayer::Apply {
    if (space == Space::kWorld) {
      return [&object, rotation, from = object.Rotation()](float share) {
        object.SetRotation(Slerp(from, rotation, share));
      };
    }
    return [&object, rotation, from = object.LocalRotation()](float share) {
      object.SetLocalRotation(Slerp(from, rotation, share));
    };
  });
}

Tween RotateBy(Object& object, Vec3 degrees, float seconds, Space space) {
  return Slot<TweenPlayer>().Start(object, seconds, [&object, degrees, space](bool) -> TweenPlayer::Apply {
    if (space == Space::kWorld) {
      return [&object, degrees, from = object.Rotation()](float share) {
        // Scales the angles and not a finished rotation, since 720 degrees as a rotation equals no
        // turn at all. Multiplying on the left turns about the world's axes; the local branch
        // multiplies on the right to turn about the object's own.
        object.SetRotation(FromEuler(degrees * share) * from);
      };
    }
    return [&object, degrees, from = object.LocalRotation()](float share) {
      object.SetLocalRotation(from * FromEuler(degrees * share));
    };
  });
}

Tween TweenValue(const Entity& target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Slot<TweenPlayer>().Start(target, seconds, [from, to, apply = std::move(apply)](bool) -> TweenPlayer::Apply {
    // The player checks that `target` lives and nothing else, so whatever `apply` refers to must
    // last as long.
    return [from, to, apply](float share) { apply(from * (1 - share) + to * share); };
  });
}

void StopTweens(const Entity& target) {
  Slot<TweenPlayer>().StopAll(target);
}

}  // namespace engine
