#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace game {

/// The birds and the breeze of its scene. They begin with the scene, or as soon as sound is switched on.
class BirdSong : public engine::Component {
  void OnStart() override;
  void Sing() const;

  engine::Ref<engine::AudioSource> _source;
};

}  // namespace game
