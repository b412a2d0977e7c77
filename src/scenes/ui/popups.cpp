/*
 * Builds the popups that come up around a house: messages, results, rewards and offers. Each
 * builder makes a managed panel with its id, dresses it as a card, and fills the card from top to
 * bottom, emblem first. Labels and buttons that the popup's class works with go into its fields,
 * while the win and lose menus have their button's click bound here. The last function runs the
 * builders and collects their panels.
 */
#include "scenes/ui/popups.h"

#include <string>
#include <utility>

#include "game/ui/panels/panel_ids.h"
#include "game/ui/popups/coin_popups.h"
#include "game/ui/popups/lose_menu.h"
#include "game/ui/popups/motivation_popups.h"
#include "game/ui/popups/pre_inter_overlay.h"
#include "game/ui/popups/win_menu.h"
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

// Shared by the popups derived from `MessagePopup`. Both labels are kept in the popup's fields, so
// a caller may pass empty strings and leave the words for later.
void DressAsMessage(MessagePopup& popup, std::string icon, std::string title, std::string text) {
  Object& card = DressAsPopup(popup.GetObject());
  AddEmblem(card, std::move(icon));
  popup._title = AddTitle(card, std::move(title));
  popup._text = AddBody(card, std::move(text));
  // An empty child of the card, which sets the button further apart from the text.
  AddWidget(card, "Gap");
  popup._closeButton = AddMainButton(card, "Continue");
}

// Title and text start empty here, unlike in the demolition popup, whose words are fixed.
Object& AddMotivationPopup(Object& screen) {
  auto& popup = AddManagedPanel<MotivationPopup>(screen, panels::kMotivation, "Motivation");
  DressAsMessage(popup, "thumbs_up", "", "");
  return popup.GetObject();
}

Object& AddDemolitionPopup(Object& screen) {
  auto& popup = AddManagedPanel<DemolitionHouseMotivationPopup>(screen, panels::kDemolitionMotivation, "Demolition");
  DressAsMessage(popup, "demolition", "All clear!", "The old house is gone. Now there is room for something lovely.");
  return popup.GetObject();
}

Object& AddWinMenu(Object& screen) {
  auto& menu = AddManagedPanel<WinMenu>(screen, panels::kLevelComplete, "Level complete");
  Object& card = DressAsPopup(menu.GetObject());
  AddEmblem(card, "trophy");
  AddTitle(card, "House complete!");
  AddBody(card, "From the first brick to the last, beautifully built.");
  // The handler belongs to the menu whose card holds the button, so the two are built as one tree.
  AddMainButton(card, "Next", "play").Clicked.Add(menu, &WinMenu::OnClickNextLevel);
  return menu.GetObject();
}

/// Gives the amount.
Label& AddCoinWell(Object& card) {
  // The label starts empty and is returned, since the amount is not known while the card is being
  // built.
  Object& well = AddWell(card);
  AddIcon(well, "coin", 140);
  return AddText(well, "", 120);
}

// Has the win menu's heading and emblem, but adds an amount, a bonus and two ways on: the video
// button and the plain claim. Both buttons are stored in the popup and nothing is bound to them
// here.
Object& AddRewardPopup(Object& screen) {
  auto& popup = AddManagedPanel<RewardPopup>(screen, panels::kLevelReward, "Level reward");
  Object& card = DressAsPopup(popup.GetObject());
  AddEmblem(card, "trophy");
  AddTitle(card, "House complete!");
  popup._coinText = AddCoinWell(card);

  Object& bonus = AddRow(card, kGap / 2);
  AddIcon(bonus, "star", kButtonTextSize);
  AddText(bonus, "Style bonus")._color = kSoftInk;
  popup._bonusMultiplierText = AddText(bonus, "");

  popup._adsButton = AddMainButton(card, "Double it", "video");
  popup._cancelButton = AddSecondaryButton(card, "Claim");
  return popup.GetObject();
}

Object& AddMoneyLackPopup(Object& screen) {
  // A child of the screen and not of the popup: the popup is created switched off, and a watcher
  // inside it would be off as well.
  screen.AddChild("Money-lack watch").Add<MoneyLackPopupManager>();
  auto& popup = AddManagedPanel<MoneyLackPopup>(screen, panels::kMoneyLack, "Money lack");
  Object& card = DressAsPopup(popup.GetObject());
  AddEmblem(card, "coin");
  AddTitle(card, "More coins?");
  AddBody(card, "Watch a short video to get");
  popup._coinText = AddCoinWell(card);
  popup._adsButton = AddMainButton(card, "Watch", "video");
  popup._cancelButton = AddSecondaryButton(card, "No, thanks");
  return popup.GetObject();
}

// The title, the text and the countdown are all empty labels held by the overlay. The card gets no
// button, so nothing on it takes a tap to close it.
Object& AddPreInterOverlay(Object& screen) {
  auto& overlay = AddManagedPanel<PreInterOverlay>(screen, panels::kPreInterstitial, "Break");
  Object& card = DressAsPopup(overlay.GetObject());
  AddEmblem(card, "video");
  overlay._titleText = AddTitle(card, "");
  overlay._text = AddBody(card, "");
  overlay._countdownText = AddText(AddWell(card), "", 120);
  return overlay.GetObject();
}

Object& AddLoseMenu(Object& screen) {
  auto& menu = AddManagedPanel<LoseMenu>(screen, panels::kLose, "Try again");
  Object& card = DressAsPopup(menu.GetObject());
  AddEmblem(card, "hammer");
  AddTitle(card, "Not this time");
  AddBody(card, "Every builder starts over now and then.");
  AddMainButton(card, "Try again", "restart").Clicked.Add(menu, &LoseMenu::OnClickTryAgaine);
  return menu.GetObject();
}

}  // namespace

std::vector<Ref<Object>> AddLevelPopups(Object& screen) {
  // A braced list is evaluated from left to right, so the panels become the screen's children in
  // the order written here. Moving an entry changes both the returned list and the order of the
  // children.
  return {AddMotivationPopup(screen), AddDemolitionPopup(screen), AddWinMenu(screen), AddRewardPopup(screen),
          AddMoneyLackPopup(screen),  AddPreInterOverlay(screen), AddLoseMenu(screen)};
}

}  // namespace scenes
