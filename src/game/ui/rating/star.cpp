/*
 * Passes a button press on as a signal that carries the star's number, and switches between its
 * light and dark objects.
 */
#include "game/ui/rating/star.h"

#include "platform/log.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace game {

void Star::OnEnable() {
  _button->Clicked.Add(*this, &Star::OnClick);
}

void Star::OnDisable() {
  _button->Clicked.Remove(*this, &Star::OnClick);
}

void Star::OnClick() {
  platform::LogInfo("Star clicked");
  Clicked(_starRating);
}

void Star::SetLit(bool lit) {
  _lightStar->SetActive(lit);
  _darkStar->SetActive(!lit);
}

}  // namespace game
