#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/audio/audio_source_component.h"
#include "game/core/audio/sound_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"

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
