/*
 * Turns a request into a set of buttons and a pick into an event. OnInit gets the choices from the
 * offer book, rebuilds the buttons and opens the container. OnSelect locks the buttons and starts
 * Accept, which waits while the tick shows, announces the pick and hides the menu. _didSelect ties
 * these together: OnInit clears it, Accept sets it, and Hide and OnEnable read it to tell a
 * finished choice from an open one.
 */
#include "game/ui/choice/select_menu.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/core/events/event_manager.h"
#include "game/core/settings/saves.h"
#include "game/core/util/singleton.h"
#include "game/ui/choice/button_select.h"
#include "game/ui/choice/item_select.h"
#include "game/ui/choice/pick.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/ui.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kMostCentredButtons = 3;

}  // namespace

Ref<SelectMenu> SelectMenu::Instance() {
  return InstanceSlot<SelectMenu>();
}

bool SelectMenu::IsEnable() {
  return _offers.CountFor(Saves::CurrentPhase().Value()) > 0;
}

bool SelectMenu::IsAloneWall() {
  return _offers.NamesOnlyTheFirstWall();
}

std::string SelectMenu::IsEnableInterior(std::string_view phase) {
  const std::size_t count = _offers.CountFor(phase);
  if (count < 2) return "none";
  return count == 2 ? "double" : "many";
}

void SelectMenu::OnCreate() {
  EventManager::StartListening(events::kShowSelectMenu, *this, &SelectMenu::OnInit);
}

void SelectMenu::OnEnable() {
  if (!Instance()) InstanceSlot<SelectMenu>() = *this;
  // Hide empties the list after a pick, so buttons that are still there mean it has not run for
  // that pick yet. The closing is made up for here.
  if (_didSelect && !_buttons.empty()) Hide();
}

void SelectMenu::OnInit(const EventData& payload) {
  const DataSelect& request = RequestIn(payload);
  const std::vector<Choice> choices = _offers.ChoicesFor(request, *_itemStorage);
  CreateItems(choices.size());
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& choice = choices[i];
    _buttons[i]->Init({*this, &SelectMenu::OnSelect}, *choice.item, static_cast<int>(i), false, choice.price,
                      choice.type);
    _buttons[i]->GetObject().SetActive(true);
  }
  // From here on the buttons belong to an open choice, and Hide leaves them alone until the next
  // pick sets the flag again.
  _didSelect = false;
  _keyEvent = request.RewardKeyEvent();
  Show();
}

void SelectMenu::CreateItems(std::size_t count) {
  DestroyButtons();
  // Three choices are pinned to kTop and four to kTopLeft. The horizontal offset goes back to 0
  // each time, while the vertical one set in the scene is kept.
  _buttonsParent->Pin(count > kMostCentredButtons ? anchor::kTopLeft : anchor::kTop,
                      {0, _buttonsParent->AnchoredPosition().y});
  for (std::size_t i = 0; i < count; ++i) {
    _buttons.emplace_back(_selectButtonPrefab.Build(_buttonsParent->GetObject()).Get<ButtonSelect>());
  }
}

void SelectMenu::DestroyButtons() {
  // The list is emptied before the first object is destroyed, so code that runs meanwhile does not
  // find dead buttons in _buttons.
  for (const Ref<ButtonSelect>& button : std::exchange(_buttons, {})) button->GetObject().DestroyNow();
}

void SelectMenu::Show() const {
  UI::Instance()->OpenWithOptionalEvents(_container->Id());
  EventManager::EmitEvent(events::kDisableButtons);
}

void SelectMenu::OnSelect(std::string keyEvent, Ref<ItemSelect> data) {
  for (const Ref<ButtonSelect>& button : _buttons) button->Button().SetInteractable(false);
  EventManager::EmitEvent(events::kDisableButtons);
  StartRoutine(Accept(std::move(keyEvent), data));
}

Task SelectMenu::Accept(std::string keyEvent, Ref<ItemSelect> data) {
  co_await Delay(kPickDelay);
  // Should two presses get through, each has its own routine; the flag stops the later one from
  // announcing a second item for the same choice.
  if (std::exchange(_didSelect, true)) co_return;
  AnnouncePick(_keyEvent, keyEvent, data);
  Hide();
}

void SelectMenu::Hide() {
  // A listener of the pick may have asked for the next choice already; then the buttons are that choice's.
  if (_didSelect) {
    _keyEvent.clear();
    DestroyButtons();
  }
  UI::Instance()->BackWithOptionalEvents();
  EventManager::EmitEvent(events::kEnableButtons);
}

}  // namespace game
