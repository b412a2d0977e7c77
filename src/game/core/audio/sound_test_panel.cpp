/*
 * Lets a developer pick a sound event from a dropdown and play or stop it by hand. The pick and
 * the panel's visibility are both kept in stored settings, and a separate button flips the
 * visibility.
 */
#include "game/core/audio/sound_test_panel.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/dropdown.h"
#include "game/core/audio/sound_system.h"
#include "game/core/settings/saves.h"
#include "game/core/settings/stored_keys.h"

namespace game {
namespace {

constexpr std::string_view KEY = "TEST_SOUND_BUTTON";

}  // namespace

void ButtonTestSound::OnStart() {
  ShowAsStored();
  // The scene's event is the default. Choose clamps the index, so a stored one past the end of the
  // list becomes the last event and is written back as such.
  Choose(Preferences().GetInt(KEY, static_cast<int>(_typeEvent)));
  if (!_soundSystem) _soundSystem = SoundSystem::Instance();
  if (!_soundSystem) {
    GetObject().Destroy();
    return;
  }
  // The handler reads _typeEvent at the click, so it plays the latest choice.
  _buttonON->Clicked.Add(*this, [this] { SoundSystem::Play(_typeEvent, _audioSource); });
  _buttonOFF->Clicked.Add(*this, [this] { SoundSystem::Stop(_audioSource); });
  _dropDown->SetOptions({kSoundEventNames.begin(), kSoundEventNames.end()});
  // Set before Changed has this listener, so showing the stored choice does not call Choose again.
  _dropDown->SetValue(static_cast<int>(_typeEvent));
  _dropDown->Changed.Add(*this, &ButtonTestSound::Choose);
}

void ButtonTestSound::Choose(int index) {
  index = std::clamp(index, 0, static_cast<int>(kSoundEventNames.size()) - 1);
  _typeEvent = static_cast<SoundEvents>(index);
  Preferences().SetInt(KEY, index);
}

void ButtonTestSound::TogglePanel() {
  Saves::SoundPanel().SetValue(Saves::SoundPanel().Value() == 1 ? 0 : 1);
  ShowAsStored();
}

void ButtonTestSound::ShowAsStored() {
  GetObject().SetActive(Saves::SoundPanel().Value() == 1);
}

void ButtonToggleSoundTestPanel::OnClick() {
  BaseButton::OnClick();
  if (_panel) _panel->TogglePanel();
}

void ButtonToggleSoundTestPanel::OnEnable() {
  if (_panel) _panel->ShowAsStored();
}

}  // namespace game
