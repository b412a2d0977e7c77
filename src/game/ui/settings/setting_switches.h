#pragma once

#include <array>

#include "engine/ui/sprite.h"
#include "game/ui/panels/base_button.h"

namespace engine {
class Image;
}

namespace game {

class PrefsInt;

/// A button that turns a stored setting on and off, and shows which it is.
class SettingSwitch : public BaseButton {
 public:
  // Set by the scene.
  std::array<engine::Sprite, 2> _icons;  ///< Off, then on.
  engine::Ref<engine::Image> _image;

  void OnClick() override;
  void UpdateSprite();

 private:
  void OnEnable() override { UpdateSprite(); }

  virtual PrefsInt& Setting() const = 0;
  virtual void Announce(int value) const = 0;
};

class ButtonSettingMusic : public SettingSwitch {
  PrefsInt& Setting() const override;
  void Announce(int value) const override;
};

class ButtonSettingSound : public SettingSwitch {
  PrefsInt& Setting() const override;
  void Announce(int value) const override;
};

class ButtonSettingsVibro : public SettingSwitch {
  PrefsInt& Setting() const override;
  void Announce(int value) const override;
};

}  // namespace game
