/*
 * Builds the phase in which the player picks a tool's skin, then frames it for the camera and
 * stores it with the site.
 */
#include "scenes/house/tool_choice.h"

#include <string>
#include <utility>

#include "scenes/house/house_site.h"

namespace scenes {

using namespace engine;
using namespace game;

void AddToolChoice(HouseSite& site, TypeSwitcherTool tool, std::string_view family, std::vector<Ref<ItemSelect>> skins,
                   const Shot& shot, bool spare) {
  const bool isTrowel = tool == TypeSwitcherTool::PUTTY_KNIFE;
  auto& choice =
      site.AddPhase<SelectTool>(isTrowel ? TypePhaseKey::SELECT_PUTTY_KNIFE : TypePhaseKey::SELECT_SCREWDRIVER);
  choice.GetObject().SetActive(false);
  choice._type = tool;
  // `skins` must not be empty. Initializers run in order, so the first skin's key is read before
  // the vector is moved away.
  choice._data = {
      ._reward_key_event = std::string(family), ._selectionID = skins.front()->KeyEvent(), ._items = std::move(skins)};
  Frame(site, choice, shot);
  site.Store(choice);
  if (spare) site.Spare(choice);
}

}  // namespace scenes
