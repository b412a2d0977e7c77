/*
 * Flips a stored on-or-off setting at a click, then redraws the icon and announces the change. The
 * base fixes these steps, and each subclass supplies the stored value and the announcement. Music
 * and sound emit an event as well as reporting to analytics, while vibration only reports.
 */
#include "game/ui/settings/setting_switches.h"

#include "engine/ui/image.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/publisher/game/events_analytics.h"

namespace game {

void SettingSwitch::OnClick() {
  // A value other than 0 counts as on, so a stored 2 turns to 0 and the next click gives 1.
  const int value = Setting().Value() == 0 ? 1 : 0;
  // Stored first, because UpdateSprite reads the setting back to pick the icon.
  Setting().SetValue(value);
  UpdateSprite();
  Announce(value);
}

void SettingSwitch::UpdateSprite() {
  _image->_sprite = Setting().Value() == 0 ? _icons[0] : _icons[1];
}

PrefsInt& ButtonSettingMusic::Setting() const {
  return Saves::MusicSetting();
}

void ButtonSettingMusic::Announce(int value) const {
  EventManager::EmitEvent(events::kMusicSettingChanged);
  EventsAnalytics::Instance()->SwitchMusic(value);
}

PrefsInt& ButtonSettingSound::Setting() const {
  return Saves::SoundSetting();
}

void ButtonSettingSound::Announce(int value) const {
  EventManager::EmitEvent(events::kSoundSettingChanged);
  EventsAnalytics::Instance()->SwitchSound(value);
}

PrefsInt& ButtonSettingsVibro::Setting() const {
  return Saves::VibrationSetting();
}

void ButtonSettingsVibro::Announce(int value) const {
  EventsAnalytics::Instance()->SwitchVibration(value);
}

}  // namespace game
