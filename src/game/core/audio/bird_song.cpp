/*
 * Asks for the background sound at the start and on each change of the sound setting, unless its
 * source is already playing.
 */
#include "game/core/audio/bird_song.h"

#include "engine/scene/object.h"
#include "game/core/audio/sound_system.h"
#include "game/core/settings/saves.h"

namespace game {

void BirdSong::OnStart() {
  _source = GetObject().Add<engine::AudioSource>();
  Saves::SoundSetting().OnChanged.Add(*this, &BirdSong::Sing);
  Sing();
}

void BirdSong::Sing() const {
  if (!_source->IsPlaying()) SoundSystem::Play(SoundEvents::BACKGROUND, _source);
}

}  // namespace game
