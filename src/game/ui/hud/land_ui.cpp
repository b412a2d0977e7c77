/*
 * Passes clicks on the view and back buttons to the widget's own signals, and switches the buttons
 * to suit the plot's state.
 */
#include "game/ui/hud/land_ui.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/publisher/game/remote_config_game_value_parser.h"

namespace game {

void LandUI::OnCreate() {
  // The clicks are still connected below when the object is switched off here.
  if (!RemoteConfigGameValueParser::MapEnabled()) GetObject().SetActive(false);
  _buttonView->Clicked.Add(*this, &LandUI::ClickView);
  _buttonBack->Clicked.Add(*this, &LandUI::ClickBack);
}

void LandUI::SetInteractible(bool interactible) {
  _buttonView->SetInteractable(interactible);
  _buttonBack->SetInteractable(interactible);
}

void LandUI::SetActive(bool active, bool isBuild, bool isBack) {
  _container->SetActive(active);
  _buttonView->GetObject().SetActive(!isBuild);
  _buttonBack->GetObject().SetActive(isBack);
  if (_buttonBuild) _buttonBuild->GetObject().SetActive(isBuild);
}

// Unlike SetActive, this leaves the container and the build button as they are.
void LandUI::SetState(bool isBuild) {
  _buttonView->GetObject().SetActive(!isBuild);
  _buttonBack->GetObject().SetActive(!isBuild);
}

}  // namespace game
