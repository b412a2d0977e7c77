/*
 * Lets the player pick a tool skin and shows the stored one. SelectTool writes the choice to the
 * saved value, whose change signal makes an enabled SkinSwitcher show it.
 */
#include "game/building/utilities/tool_skins.h"

#include <utility>

#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"

namespace game {
namespace {

PrefsInt& StoredSkin(TypeSwitcherTool tool) {
  return tool == TypeSwitcherTool::PUTTY_KNIFE ? Saves::SkinPuttyKnife() : Saves::SkinScrewDriver();
}

}  // namespace

void SelectTool::Init(CompleteCallback callback) {
  BuildPhase::Init(std::move(callback));
  // Zero counts as no choice yet and opens the popup; with any other value the phase ends at once.
  if (StoredSkin(_type).Value() != 0) {
    EndPhase(this, true);
  } else {
    EventManager::EmitEvent(events::kShowSelectPopup, _data);
  }
}

void SelectTool::OnEnable() {
  const auto picked =
      _type == TypeSwitcherTool::PUTTY_KNIFE ? events::kSelectedPuttyKnife : events::kSelectedScrewdriver;
  EventManager::StartListening(picked, *this, &SelectTool::OnSelected);
}

void SelectTool::OnDisable() {
  EventManager::StopListening(*this);
}

void SelectTool::OnSelected(const EventData& item) {
  const auto skin = item.As<ItemSelectInt>();
  if (!skin) return;
  StoredSkin(_type).SetValue(skin->Value());
  EndPhase(this, true);
}

void SkinSwitcher::OnEnable() {
  // Shown on enabling, since changes made while this was disabled did not reach it.
  ShowSkin(StoredSkin(_typeSwitch).Value());
  StoredSkin(_typeSwitch).OnChanged.Add(*this, &SkinSwitcher::ShowSkin);
}

void SkinSwitcher::OnDisable() {
  StoredSkin(_typeSwitch).OnChanged.RemoveAll(*this);
}

void SkinSwitcher::ShowSkin(int skin) {
  // A negative or too large index falls back to the first skin: with 3 skins, 5 shows skin 0.
  const auto shown = skin >= 0 && std::cmp_less(skin, _skinsContainer.size()) ? static_cast<std::size_t>(skin) : 0;
  for (std::size_t i = 0; i < _skinsContainer.size(); ++i) _skinsContainer[i]->SetActive(i == shown);
}

}  // namespace game
