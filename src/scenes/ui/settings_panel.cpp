/*
 * Builds the gear button and the settings panel it opens, with three switches, three links and a
 * close button. The button comes first, because the panel takes its `ButtonSettings` and keeps a
 * reference to it. The switch rows share one template that differs by component class, and the
 * links take their addresses from the device's settings.
 */
#include "scenes/ui/settings_panel.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "engine/core/runtime.h"
#include "game/ui/settings/button_settings.h"
#include "game/ui/settings/game_settings_popup.h"
#include "game/ui/settings/setting_switches.h"
#include "game/ui/settings/vibro_init.h"
#include "scenes/ui/developer_tools.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// The whole row is the button.
template <class Switch>
void AddSwitchRow(Object& rows, std::string icon, const std::string& text) {
  constexpr float kIconSize = 96;
  Button& button = AddButton(rows, text, {kContentWidth, kTouchSize}, kPaper);
  // The row is as wide as the card's content, so a slight shrink is enough to show the press.
  button._pressedScale = 0.98F;
  Object& row = button.GetObject();
  Pin(AddIcon(row, std::move(icon), kIconSize), anchor::kLeft, {kGap, 0});
  // The offset is a gap, the icon's width and another gap, so a change to `kIconSize` moves the
  // text along.
  Pin(AddText(row, text, kButtonTextSize), anchor::kLeft, {2 * kGap + kIconSize, 0});

  auto& setting = row.Add<Switch>();
  setting._button = button;
  // The off sprite comes first and the on sprite second, so `false` and `true` match indexes 0 and
  // 1.
  setting._icons = {SwitchSprite(false), SwitchSprite(true)};
  // Shows the off sprite until the switch's component sets another.
  setting._image = Pin(AddIcon(row, SwitchSprite(false).icon, 168), anchor::kRight, {-kGap, 0});
}

/// Greyed out when the launch's settings give it nowhere to lead.
Button& AddLink(Object& links, std::string icon, const std::string& text, const std::string& address) {
  // Three links and the two half gaps of their row fill the content width exactly: 3 * (width -
  // gap) / 3 + 2 * gap / 2 = width. A fourth link or another row spacing needs a new divisor.
  Button& button = AddButton(links, text, {(kContentWidth - kGap) / 3, 190}, kPaper);
  // Turns the button's own layout into a column, so the icon stands above the caption.
  auto& content = button.GetObject().Get<LayoutGroup>();
  content._flow = Flow::kColumn;
  content._spacing = 4;
  AddIcon(button.GetObject(), std::move(icon), 84);
  AddText(button.GetObject(), text, kCaptionSize);
  // An empty address leaves the button in its place but not clickable, so the row keeps its shape.
  button.SetInteractable(!address.empty());
  return button;
}

}  // namespace

ButtonSettings& AddSettingsButton(Object& safeArea) {
  Button& button = Pin(AddIconButton(safeArea, "gear"), anchor::kTopRight);
  KeepWorkBelow(WidgetOf(button));
  auto& opener = button.GetObject().Add<ButtonSettings>();
  opener._button = button;
  // Put on the button's object and not in the panel, which starts switched off.
  button.GetObject().Add<VibroInit>();
  return opener;
}

Object& AddSettingsPanel(Object& screen, ButtonSettings& opener) {
  auto& popup = AddManagedPanel<GameSettingsPopup>(screen, panels::kSettings, "Settings");
  popup._buttonSettings = opener;
  Object& card = DressAsPopup(popup.GetObject());
  AddEmblem(card, "gear");
  // A child of the title's label and not of the card, so it lies over the title and takes no place
  // in the card's column.
  MakeConsoleButton(Pin(AddWidget(AddTitle(card, "Settings").GetObject(), "Title", {kContentWidth / 2, kTouchSize}),
                        anchor::kCenter));
  AddSwitchRow<ButtonSettingMusic>(card, "music", "Music");
  AddSwitchRow<ButtonSettingSound>(card, "sound", "Sound");
  AddSwitchRow<ButtonSettingsVibro>(card, "vibration", "Vibration");

  AddWidget(card, "Gap");
  const platform::Settings& settings = Device().GetSettings();
  Object& links = AddRow(card, kGap / 2);
  popup._termOfUseButton = AddLink(links, "document", "Terms", settings.termsUrl);
  popup._privacyPolicyButton = AddLink(links, "shield", "Privacy", settings.privacyUrl);
  popup._supportButton = AddLink(links, "mail", "Support", settings.supportEmail);
  popup._closeButton = AddCloseButton(card);
  return popup.GetObject();
}

}  // namespace scenes
