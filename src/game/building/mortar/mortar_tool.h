#pragma once

#include "engine/tween/tween.h"
#include "game/building/framework/build_phase.h"
#include "game/building/framework/focus_watch.h"
#include "game/core/audio/audio_source_component.h"
#include "game/ui/hud/progress_bar.h"

namespace game {

class Floating;
class Trough2;

/// A child phase of the trough, worked by holding the pointer anywhere on the screen.
class MortarTool : public BuildPhase, public IPointProgressBar {
 public:
  // Set by the scene.
  engine::Ref<Trough2> trough2;
  engine::Ref<engine::Object> _pointProgressBar;

  engine::Ref<engine::Object> PointProgressBar() const override { return _pointProgressBar; }
  void Init(CompleteCallback callback) override;

  /// From 0 to 1; it never goes back.
  float Progress() const { return progress; }
  bool IsWorking() const { return isPlay && !isCompleate; }
  /// Whether it stands idle and a press would set it going.
  virtual bool AwaitsPress() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Also called when a popup takes the focus, since the release itself may then go unseen.
  virtual void Release() = 0;

  bool IsBlocked() const { return _blockUI.IsPaused(); }
  void DismissFingerHint() const;
  /// Fades the sound in, unless the source is playing.
  static void KeepSounding(AudioSourceComponent& source, SoundEvents sound);
  /// Moves `part` to a local position. It dwindles on the last stretch, because a wide screen still shows it there.
  static engine::Tween FlyOff(engine::Object& part, engine::Vec3 to, float delay, float seconds);

  float progress = 0;
  bool isPlay = false;
  bool isCompleate = false;
  bool isFlyArrive = false;
  bool _didInit = false;

 private:
  FocusWatch _blockUI;
};

/// A tool that a first press brings to the trough, and that pours while later presses are held.
class PouringTool : public MortarTool {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> rootAnim;  ///< Flies from where the scene has put it to its parent's pose.
  engine::Ref<Floating> floating;
  float duration = 1;  ///< Seconds of pouring.
  engine::Ref<AudioSourceComponent> _audioSource;
  engine::Ref<Tutor> _tutorTapAndHold;  ///< Its object is switched on when the tool has arrived.

  bool AwaitsPress() const override { return TakesPresses() && !isPlay && isFlyArrive == isFlyArriveEnd; }
  /// Whether it stands at the trough, where a press sets it pouring.
  bool HasArrived() const { return isFlyArriveEnd; }

 protected:
  /// Every frame from the phase's start, after the pointer has been read.
  virtual void Work() = 0;
  virtual void OnPourStarted() {}
  /// An unfinished pour was let go.
  virtual void OnPourPaused() = 0;
  /// Once, when the emptied tool is let go.
  virtual void Depart() = 0;

  void Release() final;
  bool HoldsTrough() const;
  /// Shows the progress bar, the first time only.
  void AnnounceProgress();
  void Hide() const;

 private:
  void OnUpdate() final;
  bool TakesPresses() const;
  void Press();
  engine::Task FlyIn();

  float floatingIntensity = 0;
  bool isFlyArriveEnd = false;
  bool isActive = false;
  bool isFlyDepartue = false;
  bool _didStartProgress = false;
};

}  // namespace game
