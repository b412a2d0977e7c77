/*
 * Keeps a list of the sounds under way and brings the device up to date once a frame. A new sound
 * is only an entry in the list until OnPresent runs Advance on it, which takes over the source's
 * settings, sends them and then moves the position on by the frame time. That position and the
 * clip's length decide when a sound is over, so sounds end at the same time with or without a
 * device.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/audio_source.h"

namespace engine {
namespace {

void RequireExposed(std::string_view name) {
  if (name != AudioMixer::kVolumeMaster) throw std::invalid_argument("The mixer exposes no " + std::string(name));
}

}  // namespace

bool AudioMixer::Sound::IsFrom(const AudioSource& other) const {
  return source.GetHandle() == other.GetHandle();
}

// The device is shared and may outlive the mixer, so the voices are stopped here.
AudioMixer::~AudioMixer() {
  for (const Sound& sound : _sounds) Silence(sound);
}

void AudioMixer::Attach(std::shared_ptr<platform::AudioDevice> device) {
  _device = std::move(device);
  SendMasterGain();
}

float AudioMixer::Parameter(std::string_view name) const {
  RequireExposed(name);
  return _masterDecibels;
}

void AudioMixer::SetParameter(std::string_view name, float value) {
  RequireExposed(name);
  _masterDecibels = value;
  SendMasterGain();
}

void AudioMixer::Play(AudioSource& source) {
  const auto current =
      std::ranges::find_if(_sounds, [&](const Sound& sound) { return sound.IsFrom(source) && !sound.oneShot; });
  if (current != _sounds.end()) {
    // Only the same clip resumes; if the source has been given another since, the new one starts
    // from its beginning.
    if (current->playback.paused && current->clip == source.Clip()) {
      current->playback.paused = false;
      return;
    }
    Silence(*current);
    _sounds.erase(current);
  }
  _sounds.push_back({.source = source, .clip = source.Clip()});
}

void AudioMixer::PlayOneShot(AudioSource& source, AudioClipPtr clip) {
  // Pitch is fixed here because Advance refreshes only the gain of a one-shot.
  _sounds.push_back({.source = source,
                     .clip = std::move(clip),
                     .oneShot = true,
                     .playback = {.gain = source.Volume(), .pitch = source.Pitch()}});
}

void AudioMixer::Pause(const AudioSource& source) {
  for (Sound& sound : _sounds) {
    if (sound.IsFrom(source)) sound.playback.paused = true;
  }
}

void AudioMixer::Stop(const AudioSource& source) {
  std::erase_if(_sounds, [&](const Sound& sound) {
    if (sound.IsFrom(source)) Silence(sound);
    return sound.IsFrom(source);
  });
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(_sounds,
                             [&](const Sound& sound) { return sound.IsFrom(source) && !sound.playback.paused; });
}

void AudioMixer::OnPresent() {
  std::erase_if(_sounds, [this](Sound& sound) { return !Advance(sound); });
}

bool AudioMixer::Advance(Sound& sound) {
  const AudioSource* source = sound.source.Get();
  platform::AudioDevice::Playback& playback = sound.playback;
  if (source != nullptr) {
    playback.gain = source->Volume();
    if (!sound.oneShot) {
      playback.pitch = source->Pitch();
      playback.loop = source->Loop();
    }
  }
  // With its source gone, a loop would never end and a paused sound could never resume, so both
  // are dropped. A source that exists but is not live loses only its loop.
  const bool abandoned = source == nullptr ? playback.loop || playback.paused : playback.loop && !source->IsLive();
  if (abandoned) {
    Silence(sound);
    return false;
  }

  Send(sound);
  if (!playback.paused) sound.position += kFrameTime * playback.pitch;
  // A 2 second loop that reaches 2.5 goes on from 0.5, so the overshoot is not lost.
  if (playback.loop) sound.position = std::fmod(sound.position, sound.clip->length);
  if (playback.loop || sound.position < sound.clip->length) return true;
  // The device keeps its own time and may be a little behind.
  if (_device) _device->Release(sound.voice);
  return false;
}

void AudioMixer::Send(Sound& sound) {
  if (!_device) return;
  // The first call starts the voice; later ones reach the device only when the settings differ
  // from those last sent.
  if (!std::exchange(sound.started, true)) {
    sound.voice = _device->Start(sound.clip->path, sound.playback);
  } else if (sound.playback != sound.sent) {
    _device->Adjust(sound.voice, sound.playback);
  }
  sound.sent = sound.playback;
}

void AudioMixer::Silence(const Sound& sound) {
  if (_device) _device->Stop(sound.voice);
}

void AudioMixer::SendMasterGain() {
  // -20 dB gives a gain of 0.1 and 0 dB gives 1. The formula would still leave 0.0001 at kSilence,
  // hence the explicit 0.
  if (_device) _device->SetMasterGain(_masterDecibels <= kSilence ? 0 : std::pow(10.0F, _masterDecibels / 20));
}

}  // namespace engine
