#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/async/task.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
struct TweenState;

/// A running change of one value. It reads its start value at its first step, goes on while its target is inactive and
/// ends with its target. Dropping this handle does not stop it, and every call is harmless once it has ended.
/// A sequence is a task that awaits one tween after another: `co_await MoveTo(brick, place, 0.5F);`.
class Tween {
 public:
  /// What each further loop does: play again, play backwards, or go on from where the last one ended.
  enum class Loop : std::uint8_t { kRestart, kYoyo, kIncremental };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  /// The default is out-quad.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Makes the end value of a move or a scaling an offset from the start.
  Tween SetRelative() const;
  Tween SetLoops(int count, Loop loop) const;
  Tween Pause() const;
  Tween Play() const;
  /// Callbacks add up. None runs when the tween is stopped or its target dies.
  Tween OnComplete(Callback<> callback) const;
  template <class Owner, class Handler>
  Tween OnComplete(Owner& owner, Handler handler) const {
    return OnComplete(Callback<>(owner, std::move(handler)));
  }

  /// Leaves the value where it is.
  void Stop() const;
  /// Until it has completed or was stopped; also while paused.
  bool IsActive() const;

  /// Resumes in the frame in which the tween ends, however it ends.
  Wait operator co_await() const;

 private:
  std::weak_ptr<TweenState> _state;
};

enum class Space : std::uint8_t { kWorld, kLocal };
enum class Axis : std::uint8_t { kX, kY, kZ };

Tween MoveTo(Object& object, Vec3 position, float seconds, Space space = Space::kWorld);
/// Leaves the other two axes to whoever moves them.
Tween MoveAxisTo(Object& object, Axis axis, float value, float seconds, Space space = Space::kWorld);
/// By the shortest turn.
Tween RotateTo(Object& object, Quat rotation, float seconds, Space space = Space::kWorld);
/// Turns by Euler angles about the world's axes or the object's own. 720 degrees are two full turns.
Tween RotateBy(Object& object, Vec3 degrees, float seconds, Space space = Space::kWorld);
Tween ScaleTo(Object& object, Vec3 localScale, float seconds);
/// Hands `apply` a value that runs from `from` to `to`, for as long as `target` lives: fades, fills, counters.
Tween TweenValue(const Entity& target, float from, float to, float seconds, std::function<void(float)> apply);

void StopTweens(const Entity& target);

}  // namespace engine
