/*
 * Switches the object at once, while the task ends a frame later.
 */
#include "game/ui/panels/base_panel.h"

namespace game {

using namespace engine;

Task BasePanel::Show() {
  GetObject().SetActive(true);
  co_await NextFrame();
}

Task BasePanel::Hide() {
  GetObject().SetActive(false);
  co_await NextFrame();
}

}  // namespace game
