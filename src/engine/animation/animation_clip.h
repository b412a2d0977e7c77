#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/path/curve.h"
#include "engine/scene/object.h"

namespace engine {

/// A movement of the objects below an animator. Times run from 0 to 1, whatever the clip's length. A target is the name
/// of an object below the animator's, or empty for that object itself. Keys are relative to the pose that the target
/// had when it was first animated, and ease in and out unless they name another ease.
///
///     AnimationClip(0.8F)
///         .Turn("Blade", {{0, kZero}, {0.4F, {35, 0, 0}, Ease::kInQuad}, {1, kZero}})
///         .Event(0.4F, &Shovel::OnBladeIn)
class AnimationClip {
 public:
  using Key = Keyframe<Vec3, Ease::kInOutSine>;
  enum class Channel : std::uint8_t { kPosition, kRotation, kScale };

  /// Without tracks it holds the resting pose.
  explicit AnimationClip(float seconds = 1);

  AnimationClip& Looping();
  /// Offsets from the resting local position.
  AnimationClip& Move(std::string target, std::vector<Key> offsets);
  /// Euler angles about the target's own axes; 360 is a full turn.
  AnimationClip& Turn(std::string target, std::vector<Key> degrees);
  /// Factors of the resting scale.
  AnimationClip& Scale(std::string target, std::vector<Key> factors);

  /// Calls `handler` with the animator's object each time playing passes `time`, however fast it plays.
  AnimationClip& Event(float time, std::function<void(Object&)> handler);
  /// Calls a method of the component on the animator's object or the nearest above it.
  template <class T>
  AnimationClip& Event(float time, void (T::*method)()) {
    return Event(time, [method](Object& object) { ((*object.FindInParents<T>()).*method)(); });
  }

  float Seconds() const { return _seconds; }

 private:
  friend class Animator;

  struct Track {
    std::string target;
    Channel channel;
    std::vector<Key> keys;
  };
  struct Cue {
    float time;
    std::function<void(Object&)> handler;
  };

  AnimationClip& AddTrack(Track track);
  /// The time within the clip after `progress` lengths of it have been played.
  float TimeAt(float progress) const;

  float _seconds;
  bool _loops = false;
  std::vector<Track> _tracks;
  std::vector<Cue> _cues;  ///< In order of time.
};

}  // namespace engine
