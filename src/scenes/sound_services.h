#pragma once

#include "game/core/audio/sound_config.h"

namespace engine {
class Object;
}

namespace scenes {

/// The clips that the build has baked from content/sounds. Reads their index and none of the files.
game::SoundConfig LoadSoundConfig();

/// Makes an object that is still switched off the sound system, with the music and the mixer's manager.
void AddSoundServices(engine::Object& object);

}  // namespace scenes
