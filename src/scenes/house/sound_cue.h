#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "game/core/audio/sound_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"

namespace scenes {

/// Plays a sound whenever its object is switched on.
class SoundCue : public engine::Component {
 public:
  explicit SoundCue(game::SoundEvents sound) : _sound(sound) {}

 private:
  void OnEnable() override { game::SoundSystem::PlayOneShot(_sound); }

  game::SoundEvents _sound;
};

/// Plays a sound when the player first takes up a mortar tool, which is the tool's first press that it accepts.
class TakeUpCue : public engine::Component {
 public:
  TakeUpCue(game::SoundEvents sound, engine::Ref<engine::Component> tool) : _sound(sound), _tool(std::move(tool)) {}

 private:
  void OnEnable() override {
    game::EventManager::StartListening(game::events::kOnStartComponent, *this, [this](const game::EventData& tool) {
      if (tool.As<engine::Component>() == _tool && !std::exchange(_played, true))
        game::SoundSystem::PlayOneShot(_sound);
    });
  }
  void OnDisable() override { game::EventManager::StopListening(*this); }

  game::SoundEvents _sound;
  engine::Ref<engine::Component> _tool;
  bool _played = false;
};

}  // namespace scenes
