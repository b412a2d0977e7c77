/*
 * Plays files through OpenAL: each path is loaded into one buffer, and each voice is an OpenAL
 * source playing such a buffer. `Start` takes a source and `Adjust` sets it going; `Release` and
 * `Stop` put it on a list from which `TakeSource` hands it out again once it has ended. The `al`
 * calls act on whichever context is current, which `State::Open` sets, so they need an open
 * device.
 */
#include "platform/audio_device.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr int kLoopbackRate = 48000;
constexpr int kLoopbackChannels = 2;

// A failed query leaves the variable as it was, so it reads as stopped.
ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

ALuint LoadBuffer(const std::string& path) {
  try {
    const Wave wave = Wave::Load(path);
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    // The library copies the samples, so `wave` may go when the block ends. The size is in bytes:
    // 1000 stereo frames are 2000 samples, or 4000 bytes.
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave.samples.data(),
                 static_cast<ALsizei>(wave.samples.size() * sizeof(std::int16_t)), wave.sampleRate);
    return buffer;
  } catch (const FileError& error) {
    LogError(error.what());
    return AL_NONE;
  }
}

}  // namespace

struct AudioDevice::State {
  /// Null, with the device closed, when it takes no context.
  static std::unique_ptr<State> Open(ALCdevice* device, const ALCint* attributes) {
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr) {
      alcCloseDevice(device);
      return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<State>(State{.device = device, .context = context});
  }

  /// A source that has played out, or else a new one; `kNoVoice` when the library has no more.
  ALuint TakeSource() {
    // A released voice that is still playing out is passed over. A paused one counts as ended, as
    // its owner has given it up.
    const auto ended = std::ranges::find_if(released, [](ALuint source) { return StateOf(source) != AL_PLAYING; });
    ALuint source = kNoVoice;
    if (ended != released.end()) {
      source = *ended;
      released.erase(ended);
      // Back to `AL_INITIAL`, since `Adjust` does not start a source that is stopped.
      alSourceRewind(source);
    } else {
      alGenSources(1, &source);
      if (source != kNoVoice) sources.push_back(source);
    }
    return source;
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // By path. `AL_NONE` marks a file that could not be loaded, so that `Start` does not try it
  // again.
  std::map<std::string, ALuint> buffers;
  // Every source generated, in use or not, for the destructor to delete.
  std::vector<ALuint> sources;
  // Those of `sources` that callers have given up; some may still be sounding.
  std::vector<ALuint> released;
};

std::shared_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // Nothing here has a place in space, so headphone filtering would only colour the sound.
  constexpr std::array<ALCint, 3> kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto state = State::Open(alcOpenDevice(nullptr), kAttributes.data());
  if (state) return std::shared_ptr<AudioDevice>(new AudioDevice(std::move(state)));
  LogInfo("No sound device: playing silently");
  return nullptr;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  constexpr std::array<ALCint, 7> kAttributes{
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  auto state = State::Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes.data());
  return state ? std::shared_ptr<AudioDevice>(new AudioDevice(std::move(state))) : nullptr;
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : _state(std::move(state)) {}

// Sources go before buffers, because a buffer attached to a source cannot be deleted. The context
// must be let go before it is destroyed, and the device closes last.
AudioDevice::~AudioDevice() {
  alDeleteSources(static_cast<ALsizei>(_state->sources.size()), _state->sources.data());
  for (const auto& [path, buffer] : _state->buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(_state->context);
  alcCloseDevice(_state->device);
}

AudioDevice::Voice AudioDevice::Start(const std::string& path, const Playback& playback) {
  const auto [entry, isNew] = _state->buffers.try_emplace(path);
  if (isNew) entry->second = LoadBuffer(path);
  const Voice voice = entry->second == AL_NONE ? kNoVoice : _state->TakeSource();
  if (voice == kNoVoice) return kNoVoice;
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(entry->second));
  Adjust(voice, playback);
  return voice;
}

void AudioDevice::Adjust(Voice voice, const Playback& playback) {
  if (voice == kNoVoice) return;
  alSourcef(voice, AL_GAIN, playback.gain);
  alSourcef(voice, AL_PITCH, playback.pitch);
  alSourcei(voice, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
  const ALint state = StateOf(voice);
  if (playback.paused) {
    // Pausing a source that has not started does nothing, so a voice started paused stays in
    // `AL_INITIAL` and plays from the beginning at the first unpaused call. One that has played
    // out is not started again by a change of gain.
    alSourcePause(voice);
  } else if (state == AL_INITIAL || state == AL_PAUSED) {
    alSourcePlay(voice);
  }
}

void AudioDevice::Release(Voice voice) {
  if (voice == kNoVoice) return;
  // A looping source would never end, and so could never be reused.
  alSourcei(voice, AL_LOOPING, AL_FALSE);
  _state->released.push_back(voice);
}

void AudioDevice::Stop(Voice voice) {
  if (voice == kNoVoice) return;
  // The library ramps a change of gain, whereas stopping would cut the wave short.
  alSourcef(voice, AL_GAIN, 0);
  // The source runs on unheard to the end of its file before it is reused; `Adjust` then gives it
  // a new gain.
  Release(voice);
}

void AudioDevice::SetMasterGain(float gain) {
  alListenerf(AL_GAIN, gain);
}

void AudioDevice::SetSuspended(bool suspended) {
  if (suspended) {
    alcDevicePauseSOFT(_state->device);
  } else {
    alcDeviceResumeSOFT(_state->device);
  }
}

Wave AudioDevice::Record(float seconds) {
  // Half a second is 24000 frames, or 48000 samples in stereo. The renderer counts in frames, and
  // the buffer must match the format that `OpenLoopback` asked for.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kLoopbackRate));
  Wave wave{.sampleRate = kLoopbackRate, .channels = kLoopbackChannels};
  wave.samples.resize(frames * kLoopbackChannels);
  alcRenderSamplesSOFT(_state->device, wave.samples.data(), static_cast<ALCsizei>(frames));
  return wave;
}

}  // namespace platform
