#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/audio/sound_events.h"
#include "game/ui/panels/base_button.h"

namespace engine {
class Dropdown;
}

namespace game {

class SoundSystem;

/// A developer's panel that plays any sound event. It remembers the choice, and whether it is shown.
class ButtonTestSound : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<SoundSystem> _soundSystem;  ///< None: the live one.
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::Dropdown> _dropDown;
  engine::Ref<engine::Button> _buttonON;
  engine::Ref<engine::Button> _buttonOFF;
  SoundEvents _typeEvent = SoundEvents::BUTTON_CLICK;

  void TogglePanel();
  void ShowAsStored();

 private:
  void OnStart() override;
  void Choose(int index);
};

class ButtonToggleSoundTestPanel : public BaseButton {
 public:
  // Set by the scene.
  engine::Ref<ButtonTestSound> _panel;

  void OnClick() override;

 private:
  void OnEnable() override;
};

}  // namespace game
