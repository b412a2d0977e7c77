#pragma once

#include "engine/scene/object.h"
#include "game/core/audio/audio_source_component.h"

namespace scenes {

/// Plays its object's sound event whenever the object is switched on.
class SoundCue : public engine::Component {
 private:
  void OnEnable() override { GetObject().Get<game::AudioSourceComponentSelectEvent>().Play(); }
};

/// Gives `object` a sound event that plays whenever the object is switched on.
inline void AddSoundCue(engine::Object& object, game::SoundEvents sound) {
  object.Add<game::AudioSourceComponentSelectEvent>()._typeEvent = sound;
  object.Add<SoundCue>();
}

}  // namespace scenes
