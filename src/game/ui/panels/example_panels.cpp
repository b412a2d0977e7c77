/*
 * Switches panels without waiting a frame; the button passes its enumerator's number to the
 * manager as the panel id.
 */
#include "game/ui/panels/example_panels.h"

#include "game/ui/panels/ui.h"

namespace game::UIExample {

using namespace engine;

Task PanelExample::Show() {
  GetObject().SetActive(true);
  co_return;
}

Task PanelExample::Hide() {
  GetObject().SetActive(false);
  co_return;
}

void OpenPanelButton::OpenPanel() const {
  UI::Instance()->Open(static_cast<int>(_id));
}

}  // namespace game::UIExample
