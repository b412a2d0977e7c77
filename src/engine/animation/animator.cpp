/*
 * Runs a small state machine of clips and poses the objects they move. Once a frame the system
 * advances each live animator, which takes at most one due transition, moves its progress on,
 * poses its bindings and then raises the cues it has passed. All states share one list of
 * bindings, so a state without a track for a binding brings it back to rest, and a fade can blend
 * from whatever was last shown. Entering a state changes no object by itself; the next advance
 * does.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/failure.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

/// The value that leaves a channel at rest.
Vec3 Neutral(Channel channel) {
  return channel == Channel::kScale ? kOne : kZero;
}

/// The angles `from`, give or take whole turns, that lie nearest to `to`.
Vec3 NearestAngles(Vec3 from, Vec3 to) {
  // A fade from 350 to 10 degrees thus starts at -10 and turns by 20 instead of 340.
  return to + Vec3(DeltaAngle(to.x, from.x), DeltaAngle(to.y, from.y), DeltaAngle(to.z, from.z));
}

}  // namespace

/// Advances the live animators, oldest first.
class AnimationSystem : public FrameSystem {
 public:
  // In a set, an animator that is switched off and on again between two passes is still advanced
  // only once.
  void Add(Animator& animator) { _animators.emplace(animator); }

  void OnAnimate() override {
    const auto isOff = [](const Ref<Animator>& animator) { return !animator || !animator->IsLive(); };
    // A cue may enable other animators during this loop. Inserting into a set keeps its iterators
    // valid, and erasing waits until the loop is done.
    for (const Ref<Animator>& animator : _animators) {
      if (!isOff(animator)) Guarded([&] { animator->Advance(); }, &typeid(Animator));
    }
    std::erase_if(_animators, isOff);
  }

 private:
  std::set<Ref<Animator>> _animators;
};

Animator& Animator::AddState(std::string name, AnimationClip clip) {
  State state{std::move(name), std::make_shared<const AnimationClip>(std::move(clip))};
  // Bindings are stored in the order of the tracks, which `Pose` relies on to get from a binding
  // to its track.
  for (const AnimationClip::Track& track : state.clip->_tracks) state.bindings.push_back(BindingFor(track));
  _states.push_back(std::move(state));
  return *this;
}

Animator& Animator::AddTransition(Transition transition) {
  // Called only for the exception it throws when the state is unknown.
  if (!transition.from.empty()) IndexOf(transition.from);
  IndexOf(transition.to);
  _transitions.push_back(std::move(transition));
  return *this;
}

void Animator::SetFloat(std::string_view name, float value) {
  _parameters.insert_or_assign(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
  const auto parameter = _parameters.find(name);
  return parameter != _parameters.end() ? parameter->second : 0;
}

void Animator::SetSpeed(float speed) {
  // Negative speeds count as 0, so progress never runs backwards.
  _speed = std::max(speed, 0.0F);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  Enter(IndexOf(state), normalizedTime, 0);
}

const std::string& Animator::CurrentState() const {
  return _states.at(_current).name;
}

// Only the targets are cleared. The resting poses stay, so switching off and on in mid-clip does
// not make the current pose the resting one.
void Animator::OnEnable() {
  // A clone's targets are still the original's children.
  for (Binding& binding : _bindings) binding.target = {};
  Slot<AnimationSystem>().Add(*this);
}

void Animator::Advance() {
  if (_states.empty()) return;
  // Comes before progress moves, so a finished clip shows its last pose for a frame before an
  // `afterClip` transition leaves it.
  TakeDueTransition();

  const AnimationClip& clip = *_states[_current].clip;
  const float elapsed = kFrameTime * _speed;
  const float from = _progress;
  // At sixty frames a second, a clip of half a second gains 1/30 a frame. A looping clip counts on
  // past 1, which tells `RaiseEvents` the lap.
  _progress += elapsed / clip._seconds;
  if (!clip._loops) _progress = std::min(_progress, 1.0F);
  // A clip that has ended or is held costs nothing more. A state just entered is still posed once,
  // which lets `Play` scrub at speed 0.
  if (_progress == from && _fadeLeft == 0 && !_justEntered) return;

  // A fade runs on at speed 0, or a pause would hold a pose halfway between two clips.
  _fadeLeft = std::max(_fadeLeft - kFrameTime, 0.0F);
  Pose();
  // Last, because a handler may call `Play` and change the state and progress; it also finds the
  // objects already posed.
  RaiseEvents(from, _progress);
}

void Animator::TakeDueTransition() {
  const auto due = std::ranges::find_if(_transitions, [this](const Transition& other) { return IsDue(other); });
  if (due == _transitions.end()) return;
  // Only the trigger of the transition taken is used up; others stay set for later frames.
  if (due->when.test == Condition::Test::kTrigger) ResetTrigger(due->when.parameter);
  Enter(IndexOf(due->to), 0, due->fade);
}

bool Animator::IsDue(const Transition& transition) const {
  // Without the exception for `to`, a transition from every state would restart its own target
  // each frame while its condition held.
  const bool leavesHere = transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
  if (!leavesHere || (transition.afterClip && _progress < 1)) return false;
  const Condition& condition = transition.when;
  if (condition.test == Condition::Test::kAlways) return true;
  // Triggers and booleans are stored as 1 or 0 and compared with a threshold of 0, so one
  // comparison serves every test.
  const bool above = GetFloat(condition.parameter) > condition.threshold;
  return condition.test == Condition::Test::kAtMost ? !above : above;
}

void Animator::Enter(std::size_t state, float progress, float fade) {
  _current = state;
  _progress = _states[state].clip->_loops ? std::max(progress, 0.0F) : Clamp01(progress);
  _fadeSeconds = _fadeLeft = std::max(fade, 0.0F);
  _justEntered = true;
  // Takes the value last shown, blended or not, so a fade that interrupts another starts without a
  // jump.
  for (Binding& binding : _bindings) binding.fadeStart = binding.value;
}

void Animator::Pose() {
  const State& state = _states[_current];
  const std::shared_ptr<const AnimationClip> clip = state.clip;
  const float time = clip->TimeAt(_progress);
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    Binding& binding = _bindings[i];
    // A binding that this state does not move yields the number of tracks, one past the last, and
    // so gets its neutral value.
    const auto track = static_cast<std::size_t>(std::ranges::find(state.bindings, i) - state.bindings.begin());
    Vec3 value = track < clip->_tracks.size() ? SampleKeys(clip->_tracks[track].keys, time) : Neutral(binding.channel);
    if (_fadeLeft > 0) {
      if (binding.channel == Channel::kRotation) binding.fadeStart = NearestAngles(binding.fadeStart, value);
      // The weight of the old pose falls from 1 to 0: with 0.05 of 0.1 seconds left, both count
      // half. `_fadeSeconds` cannot be 0 here, since `_fadeLeft` starts out equal to it.
      value = Lerp(value, binding.fadeStart, Eased(Ease::kInOutSine, _fadeLeft / _fadeSeconds));
    }
    // What stays as it is is left to tweens and cursors.
    if (std::exchange(binding.value, value) != value) Apply(binding);
  }
}

void Animator::Apply(Binding& binding) {
  // Looked up on first use, and again when the target has gone, so a new object of the same name
  // takes its place.
  if (!binding.target) {
    binding.target = binding.targetName.empty() ? GetObject() : GetObject().FindChild(binding.targetName);
  }
  // The resting pose is read once, just before the first change. The flag is set before the check,
  // so a missing target throws once and is passed over from then on.
  if (!std::exchange(binding.hasRest, true)) {
    if (!binding.target) throw std::logic_error(GetObject().Name() + " has no '" + binding.targetName + "' to animate");
    binding.rest = binding.channel == Channel::kScale ? binding.target->LocalScale() : binding.target->LocalPosition();
    binding.restRotation = binding.target->LocalRotation();
  }
  if (!binding.target) return;
  switch (binding.channel) {
    case Channel::kPosition: binding.target->SetLocalPosition(binding.rest + binding.value); break;
    case Channel::kRotation: binding.target->SetLocalRotation(binding.restRotation * FromEuler(binding.value)); break;
    case Channel::kScale: binding.target->SetLocalScale(binding.rest * binding.value); break;
  }
}

// From 0.9 to 1.1, a looping clip covers laps 0 and 1: a cue at 0.95 is passed in the first and
// one at 0.05, counted as 1.05, in the second. A cue exactly at `from` was raised the frame
// before, unless the state has just been entered.
void Animator::RaiseEvents(float from, float to) {
  // Cleared before any handler runs, so that a `Play` within one can set it again for the next
  // frame.
  const bool includesStart = std::exchange(_justEntered, false);
  const std::shared_ptr<const AnimationClip> clip = _states[_current].clip;
  const int firstLap = clip->_loops ? static_cast<int>(from) : 0;
  const int lastLap = clip->_loops ? static_cast<int>(to) : 0;
  for (int lap = firstLap; lap <= lastLap; ++lap) {
    for (const AnimationClip::Cue& cue : clip->_cues) {
      const float time = static_cast<float>(lap) + cue.time;
      const bool passed = (time > from || (includesStart && time == from)) && time <= to;
      // Asked for each cue, as an earlier handler may have destroyed the object.
      if (passed && GetHandle().IsAlive()) Guarded([&] { cue.handler(GetObject()); }, &typeid(Animator));
    }
  }
}

std::size_t Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(_states, state, &State::name);
  if (found == _states.end()) throw std::invalid_argument("No animator state is named '" + std::string(state) + "'");
  return static_cast<std::size_t>(found - _states.begin());
}

std::size_t Animator::BindingFor(const AnimationClip::Track& track) {
  for (std::size_t i = 0; i < _bindings.size(); ++i) {
    // Clips that move the same channel of the same target share a binding, and with it the resting
    // pose and the fade.
    if (_bindings[i].targetName == track.target && _bindings[i].channel == track.channel) return i;
  }
  _bindings.push_back({.targetName = track.target, .channel = track.channel, .value = Neutral(track.channel)});
  return _bindings.size() - 1;
}

}  // namespace engine
