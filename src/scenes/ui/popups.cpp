#include "scenes/ui/popups.h"

#include <string>
#include <utility>

#include "game/ui/panels/panel_ids.h"
#include "game/ui/popups/lose_menu.h"
#include "game/ui/popups/motivation_popups.h"
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

void DressAsMessage(MessagePopup& popup, std::string icon, std::string title, std::string text) {
  Object& card = DressAsPopup(popup.GetObject());
  AddEmblem(card, std::move(icon));
  popup._title = AddTitle(card, std::move(title));
  popup._text = AddBody(card, std::move(text));
  AddWidget(card, "Gap");
  popup._closeButton = AddMainButton(card, "Continue");
}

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
  return {AddMotivationPopup(screen), AddDemolitionPopup(screen), AddLoseMenu(screen)};
}

}  // namespace scenes
