#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/wave.h"

namespace platform {

/// Mixes WAV files and sends them to the speakers, or to memory. One is open at a time.
class AudioDevice {
 public:
  /// A sound under way. Every call is harmless for `kNoVoice`.
  using Voice = std::uint32_t;
  static constexpr Voice kNoVoice = 0;

  struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const Playback&) const = default;
  };

  /// Null on a machine without sound.
  static std::shared_ptr<AudioDevice> OpenSpeakers();
  /// A device whose time moves only in `Record`. Null if the sound library has none.
  static std::shared_ptr<AudioDevice> OpenLoopback();

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// A file is read when it is first played. One that cannot be read is logged once and gives `kNoVoice`.
  Voice Start(const std::string& path, const Playback& playback);
  void Adjust(Voice voice, const Playback& playback);
  /// Lets the voice play to the end of its file. It must not be used again.
  void Release(Voice voice);
  /// Silences the voice without a click and releases it.
  void Stop(Voice voice);

  void SetMasterGain(float gain);
  /// Holds everything where it is, as while the window is minimised.
  void SetSuspended(bool suspended);

  /// Loopback only: the next `seconds` of the mix, in stereo.
  Wave Record(float seconds);

 private:
  struct State;

  explicit AudioDevice(std::unique_ptr<State> state);

  std::unique_ptr<State> _state;
};

}  // namespace platform
