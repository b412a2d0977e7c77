/*
 * Plays sound events through SoundSystem on sources that belong to objects, either on one source
 * with fades, in turn over a pool, or at a limited rate. A component has one fade routine at a
 * time, and each new play or fade stops the one before, so two never write the volume together.
 */
#include "game/core/audio/audio_source_component.h"

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "game/core/audio/sound_system.h"

namespace game {

using namespace engine;

void AudioSourceComponent::PlaySound(SoundEvents typeEvent) {
  if (!_audioSource) return;
  _fade.Stop();
  SoundSystem::Play(typeEvent, _audioSource);
}

void AudioSourceComponent::PlaySound(SoundEvents typeEvent, float fadeInTime, float volume, float delay, float pitch) {
  if (!_audioSource) return;
  _fade.Stop();
  // Silent until the fade begins. The clip's own volume, set when it starts, is overridden by the
  // fade in the frames that follow.
  _audioSource->SetVolume(0);
  SoundSystem::Play(typeEvent, _audioSource, delay, pitch);
  _fade = StartAsync(Fade(volume, fadeInTime));
}

void AudioSourceComponent::StopSound() {
  SoundSystem::Stop(_audioSource);
}

void AudioSourceComponent::StopSound(float fadeOutTime) {
  if (!_audioSource) return;
  _fade.Stop();
  _fade = StartAsync(FadeOutAndStop(fadeOutTime));
}

// Not a tween: those run before the routine that starts the clip at full volume, which would be heard for a frame.
Task AudioSourceComponent::Fade(float to, float seconds) {
  const float from = _audioSource->Volume();
  for (float share = 0; share < 1;) {
    co_await NextFrame();
    if (!_audioSource) co_return;
    share = seconds > 0 ? Clamp01(share + (kFrameTime / seconds)) : 1;
    // Eases out: halfway through the time, 0.5 * 1.5 gives 0.75 of the change. With zero seconds
    // the share is 1 after a single frame.
    _audioSource->SetVolume(Lerp(from, to, share * (2 - share)));
  }
}

Task AudioSourceComponent::FadeOutAndStop(float seconds) {
  co_await Fade(0, seconds);
  SoundSystem::Stop(_audioSource);
  // The fade left the source at 0, which would mute whatever plays on it next without setting a
  // volume.
  if (_audioSource) _audioSource->SetVolume(1);
}

AudioSourceComponent& AddAudioSourceComponent(Object& object) {
  auto& component = object.Add<AudioSourceComponent>();
  component._audioSource = object.Add<AudioSource>();
  return component;
}

void AudioSourceComponentSelectEvent::Play() {
  SoundSystem::PlayOneShot(_typeEvent);
}

void AudioSourcePool::OnStart() {
  _sources = GetObject().FindAllInChildren<engine::AudioSource>();
}

Ref<AudioSource> AudioSourcePool::AudioSource() const {
  return _sources.empty() ? nullptr : _sources[_lastIndex];
}

void AudioSourcePool::PlaySound(SoundEvents typeEvent) {
  if (_sources.empty()) return;
  // Moves on before playing, so three sources are used in the order 1, 2, 0, and a single one is
  // reused.
  _lastIndex = NextIndex();
  SoundSystem::Stop(AudioSource());
  SoundSystem::Play(typeEvent, AudioSource());
}

void AudioSourcePool::StopSound() {
  for (const auto& source : _sources) SoundSystem::Stop(source);
}

void PlaySoundByTrigger::OnEnable() {
  // The wait counts from enabling too, so with a delay of 2 a request in the first two seconds is
  // dropped.
  _dateTime = RealTime();
}

void PlaySoundByTrigger::PlaySound() {
  if (!_playSound || _dateTime + _soundSequenceDelay > RealTime()) return;
  SoundSystem::PlayOneShot(_soundEvent, _audioSource);
  _dateTime = RealTime();
}

}  // namespace game
