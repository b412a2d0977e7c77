#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio_device.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"

namespace engine {

class AudioSource;

/// Follows every sound under way and hands it to the sound device, if there is one. Reached through
/// `Slot<AudioMixer>()`.
class AudioMixer : public FrameSystem {
 public:
  /// The one exposed parameter: the level of the whole mix in decibels. At `kSilence` and below nothing is heard.
  static constexpr std::string_view kVolumeMaster = "VolumeMaster";
  static constexpr float kSilence = -80;

  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  ~AudioMixer() override;

  /// Call it before anything plays. Null plays silently.
  void Attach(std::shared_ptr<platform::AudioDevice> device);

  /// Both throw for a name that is not exposed.
  float Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, float value);

 private:
  friend class AudioSource;

  struct Sound {
    Ref<AudioSource> source;
    AudioClipPtr clip;
    bool oneShot = false;
    float position = 0;  ///< Seconds into the clip.
    platform::AudioDevice::Playback playback;
    platform::AudioDevice::Playback sent;
    bool started = false;
    platform::AudioDevice::Voice voice = platform::AudioDevice::kNoVoice;

    bool IsFrom(const AudioSource& other) const;
  };

  void Play(AudioSource& source);
  void PlayOneShot(AudioSource& source, AudioClipPtr clip);
  void Pause(const AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void OnPresent() override;
  /// False when the sound is over.
  bool Advance(Sound& sound);
  void Send(Sound& sound);
  void Silence(const Sound& sound);
  void SendMasterGain();

  std::shared_ptr<platform::AudioDevice> _device;
  std::vector<Sound> _sounds;
  float _masterDecibels = 0;
};

}  // namespace engine
