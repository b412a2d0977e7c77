#pragma once

#include "engine/scene/component.h"
#include "game/core/audio/sound_system.h"

namespace scenes {

/// Plays a sound whenever its object is switched on.
class SoundCue : public engine::Component {
 public:
  explicit SoundCue(game::SoundEvents sound) : _sound(sound) {}

 private:
  void OnEnable() override { game::SoundSystem::PlayOneShot(_sound); }

  game::SoundEvents _sound;
};

}  // namespace scenes
