#include "game/core/audio/music_sound.h"

#include "game/core/audio/sound_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

namespace {

bool IsMusicOn() {
  return Saves::MusicSetting().Value() != 0;
}

}  // namespace

void MusicSound::OnEnable() {
  EventManager::StartListening(events::kMusicSettingChanged, *this, &MusicSound::FollowSettings);
  EventManager::StartListening(events::kSoundSystemInitizlized, *this, &MusicSound::FollowSettings);
  // Neither event comes when the first launch's defaults arrive, or when sound is switched on after a silent launch.
  Saves::SoundSetting().OnChanged.Add(*this, &MusicSound::FollowSettings);
  Saves::MusicSetting().OnChanged.Add(*this, &MusicSound::FollowSettings);
}

void MusicSound::OnStart() {
  _musicSource->SetVolume(IsMusicOn() ? _musicVolume : 0);
}

void MusicSound::OnDisable() {
  EventManager::StopListening(*this);
  Saves::SoundSetting().OnChanged.RemoveAll(*this);
  Saves::MusicSetting().OnChanged.RemoveAll(*this);
}

void MusicSound::PlayMusic() {
  if (!_musicSource->IsPlaying()) SoundSystem::Play(SoundEvents::MUSIC, _musicSource);
  _musicSource->SetVolume(_musicVolume);
}

void MusicSound::StopMusic() {
  // A start that is still to come would bring the volume back up.
  if (!_musicSource->IsPlaying()) SoundSystem::Stop(_musicSource);
  _musicSource->SetVolume(0);
}

void MusicSound::FollowSettings() {
  if (IsMusicOn()) {
    PlayMusic();
  } else {
    StopMusic();
  }
}

void AudioMixerManager::OnCreate() {
  Saves::SoundSetting().OnChanged.Add(*this, [](int setting) {
    Slot<AudioMixer>().SetParameter(VOLUME_MASTER, setting > 0 ? 0 : AudioMixer::kSilence);
  });
}

}  // namespace game
