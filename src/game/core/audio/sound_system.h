#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/core/audio/sound_config.h"

namespace game {

/// An added pitch, from -0.08 to 0.08, that keeps a repeated sound from sounding mechanical.
float PitchJitter();

/// The one sound player of the run. Call its class-wide operations directly: without a live sound system they do
/// nothing, and with sound switched off nothing starts. A sound starts in the frame after the request at the earliest.
/// Asking for an event that has no clip throws.
class SoundSystem : public engine::Component {
 public:
  using Source = engine::Ref<engine::AudioSource>;

  // Set by the scene.
  Source _audioSource;  ///< Shared by the one-shots that name no source.
  SoundConfig _soundConfig;
  int _soundEventLimit = 4;

  /// None before the first one has started.
  static engine::Ref<SoundSystem> Instance();

  /// Replaces what the source is playing.
  static void Play(SoundEvents event, Source source, float delay = 0, float addPitch = 0);
  /// The callback runs when the sound has ended, unless it was stopped or paused or never started.
  static void Play(SoundEvents event, Source source, engine::Callback<> callBackEndSound, float delay, float addPitch);
  /// Plays over the source's other sounds, or cuts off the shared source's. Dropped at `_soundEventLimit`.
  static void PlayOneShot(SoundEvents event, Source source = {}, float delay = 0);
  /// Like `Play`; without a source it takes the shared one, unless that is busy.
  static void TryPlayOneShot(SoundEvents event, Source source = {}, float delay = 0);
  /// Both also call off a loop that has yet to start on the source.
  static void Stop(Source source);
  static void Pause(Source source);

  /// One of the event's clips, at random.
  const AudioClipConfig& GetAudioClipConfig(SoundEvents event) const;
  /// Whether fewer than `_soundEventLimit` one-shots of the event are sounding.
  bool IsAudioPlayAllowed(SoundEvents event);
  bool AllSoundsFill() const;
  /// Switches sound off when an event is listed without a clip.
  void CheckSoundSetting() const;

 private:
  struct SoundEventsData {
    game::SoundEvents SoundEvents;
    double DateTime;  ///< When the clip ends, in real time.
  };

  struct SourceRoutine {
    Source source;
    engine::Routine routine;
  };

  void OnStart() override;

  /// Null while sound is off.
  static SoundSystem* Audible();
  /// True when the source is playing, with its end watches cancelled.
  static bool Interrupt(Source source);
  void StartPlay(const AudioClipConfig& config, Source source, engine::Callback<> onEnd, float delay, float addPitch);
  engine::Task PlayAfter(float wait, AudioClipConfig config, Source source, engine::Callback<> onEnd, float addPitch);
  engine::Task PlayOneShotAfter(float wait, SoundEvents event, engine::AudioClipPtr clip, Source source);
  static void Keep(std::vector<SourceRoutine>& routines, SourceRoutine added);
  static void Cancel(std::vector<SourceRoutine>& routines, Source source);

  std::vector<SoundEventsData> _soundEventsData;
  std::vector<SourceRoutine> _corCheckPlaing;
  std::vector<SourceRoutine> _waitingLoops;
};

}  // namespace game
