/*
 * Builds a clip through chained calls that check and store its tracks and cues, and maps lengths
 * played to a time within it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AnimationClip::AnimationClip(float seconds) : _seconds(seconds) {
  // The animator divides by this length.
  if (seconds <= 0) throw std::invalid_argument("An animation clip must take some time");
}

AnimationClip& AnimationClip::Looping() {
  _loops = true;
  return *this;
}

AnimationClip& AnimationClip::Move(std::string target, std::vector<Key> offsets) {
  return AddTrack({std::move(target), Channel::kPosition, std::move(offsets)});
}

AnimationClip& AnimationClip::Turn(std::string target, std::vector<Key> degrees) {
  return AddTrack({std::move(target), Channel::kRotation, std::move(degrees)});
}

AnimationClip& AnimationClip::Scale(std::string target, std::vector<Key> factors) {
  return AddTrack({std::move(target), Channel::kScale, std::move(factors)});
}

AnimationClip& AnimationClip::Event(float time, std::function<void(Object&)> handler) {
  time = Clamp01(time);
  // Keeps the cues sorted; those with equal times stay in the order in which they were added.
  _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, std::move(handler)});
  return *this;
}

AnimationClip& AnimationClip::AddTrack(Track track) {
  // Keys may share a time, but none may come before its predecessor.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
    throw std::invalid_argument("The track of '" + track.target + "' needs keys in order of time");
  }
  _tracks.push_back(std::move(track));
  return *this;
}

float AnimationClip::TimeAt(float progress) const {
  // At progress 2.25 a looping clip is at 0.25, while any other stays at 1. At exactly 1 a looping
  // clip is back at 0.
  return _loops ? progress - std::floor(progress) : Clamp01(progress);
}

}  // namespace engine
