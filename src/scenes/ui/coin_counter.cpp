/*
 * Builds the coin row in the HUD's top left corner and wires the total, a button over the row and
 * a second label to one CurrencyBar.
 */
#include "scenes/ui/coin_counter.h"

#include "game/core/audio/button_sound.h"
#include "game/economy/currency_bar.h"
#include "scenes/ui/free_screen.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;
using namespace game;

void AddCoinCounter(Object& hud) {
  // The row is as high as a finger, which the pill is not.
  Object& row = Pin(Resize(AddRow(hud), {0, theme::kTouchSize}), anchor::kTopLeft);
  row.SetName("Coins");
  KeepWorkBelow(WidgetOf(row));
  row.Add<ButtonSound>();
  auto& bar = row.Add<CurrencyBar>();
  bar._moneyPopup = row.Add<Button>();
  bar._moneyPopup->_greysOut = false;
  bar._balanceText = AddCounter(row, "coin");

  bar._diffText = Pin(AddSceneText(row, "", theme::kBodySize), anchor::kBottomLeft, {theme::kGap, 0});
  bar._canvasGroup = WidgetOf(*bar._diffText);
  // Set after pinning: with its top on the row's bottom edge, the text hangs under the coins.
  bar._canvasGroup->_pivot = anchor::kTopLeft;
}

}  // namespace scenes
