/*
 * Keeps a source's settings in range and passes its playback calls to the shared mixer, which
 * holds all state of the sounds themselves.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/core/math.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
  constexpr float kLowest = 0.1F;
  constexpr float kHighest = 3;
  // A pitch of 0 becomes 0.1, so the mixer's position still advances and a clip can reach its end.
  _pitch = std::clamp(pitch, kLowest, kHighest);
}

void AudioSource::Play() {
  if (_clip) Slot<AudioMixer>().Play(*this);
}

void AudioSource::PlayOneShot(AudioClipPtr clip) {
  if (clip) Slot<AudioMixer>().PlayOneShot(*this, std::move(clip));
}

void AudioSource::Pause() {
  Slot<AudioMixer>().Pause(*this);
}

void AudioSource::Stop() {
  Slot<AudioMixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return Slot<AudioMixer>().IsPlaying(*this);
}

}  // namespace engine
