/*
 * Connects the click at the start and disconnects it on destruction if the button still exists.
 */
#include "game/ui/panels/base_button.h"

#include "engine/ui/button.h"

namespace game {

void BaseButton::OnStart() {
  _button->Clicked.Add(*this, &BaseButton::OnClick);
}

void BaseButton::OnDestroy() {
  if (_button) _button->Clicked.Remove(*this, &BaseButton::OnClick);
}

}  // namespace game
