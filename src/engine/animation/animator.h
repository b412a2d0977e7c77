#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// What a transition waits for. The default always holds.
struct Condition {
  enum class Test : std::uint8_t { kAlways, kTrigger, kAbove, kAtMost };

  /// Taking the transition uses the trigger up.
  static Condition Trigger(std::string name) { return {Test::kTrigger, std::move(name)}; }
  static Condition IsTrue(std::string name) { return Above(std::move(name), 0); }
  static Condition IsFalse(std::string name) { return AtMost(std::move(name), 0); }
  static Condition Above(std::string name, float value) { return {Test::kAbove, std::move(name), value}; }
  static Condition AtMost(std::string name, float value) { return {Test::kAtMost, std::move(name), value}; }

  Test test = Test::kAlways;
  std::string parameter;
  float threshold = 0;
};

struct Transition {
  std::string from;  ///< Empty for every state but `to`.
  std::string to;
  Condition when;
  bool afterClip = false;  ///< Waits until the clip has played through once.
  float fade = 0.1F;       ///< Seconds.
};

/// Plays one named clip at a time and cross-fades to the next when a transition is due. It stands still while it is
/// switched off, and goes on from there.
///
///     shovel.Add<Animator>()
///         .AddState("Idle")
///         .AddState("Dig", dig)
///         .AddTransition({.from = "Idle", .to = "Dig", .when = Condition::Trigger("Dig")})
///         .AddTransition({.from = "Dig", .to = "Idle", .afterClip = true});
class Animator : public Component {
 public:
  /// The first state added is the one it starts in.
  Animator& AddState(std::string name, AnimationClip clip = AnimationClip());
  /// Both states must have been added. Of the transitions that are due, the first added is taken; one a frame.
  Animator& AddTransition(Transition transition);

  // Parameters need no declaring; one that was never set is 0 or false.
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) > 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  /// 1 at first. At 0 the pose is held, and `Play` scrubs through a clip.
  void SetSpeed(float speed);

  /// Cuts to a state, `normalizedTime` lengths into its clip. Throws if there is no such state.
  void Play(std::string_view state, float normalizedTime = 0);
  const std::string& CurrentState() const;
  /// Lengths of the clip played so far; it stops at 1 unless the clip loops.
  float NormalizedTime() const { return _progress; }

 protected:
  void OnEnable() override;

 private:
  friend class AnimationSystem;

  /// One channel of one object that some clip moves.
  struct Binding {
    std::string targetName;
    AnimationClip::Channel channel;
    Ref<Object> target;
    bool hasRest = false;
    Vec3 rest = kZero;
    Quat restRotation = kNoRotation;
    Vec3 value = kZero;
    Vec3 fadeStart = kZero;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::vector<std::size_t> bindings;  ///< For each of the clip's tracks.
  };

  void Advance();
  void TakeDueTransition();
  bool IsDue(const Transition& transition) const;
  void Enter(std::size_t state, float progress, float fade);
  void Pose();
  void Apply(Binding& binding);
  void RaiseEvents(float from, float to);
  std::size_t IndexOf(std::string_view state) const;
  std::size_t BindingFor(const AnimationClip::Track& track);

  std::vector<State> _states;
  std::vector<Transition> _transitions;
  std::vector<Binding> _bindings;
  std::map<std::string, float, std::less<>> _parameters;
  std::size_t _current = 0;
  float _progress = 0;
  float _speed = 1;
  float _fadeSeconds = 0;
  float _fadeLeft = 0;
  bool _justEntered = true;
};

}  // namespace engine
