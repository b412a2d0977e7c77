/*
 * Changes panels by two routes: Open waits for the end of the frame and only then decides whether
 * to show or queue, while Back acts at once. Both go through OpenPanel, which starts hiding the
 * old top, finds or builds the wanted panel, pushes it and raises OnPanelChanged, from which
 * PanelChangeHandler tells the bus about the focus. Afterwards the queue is tried, and a start
 * screen that was opened first or gone back to is followed by the gameplay screen.
 */
#include "game/ui/panels/ui.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/log.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/singleton.h"

namespace game {

using namespace engine;

namespace {

auto HasId(int id) {
  return [id](const Ref<IPanel>& panel) { return panel && panel->Id() == id; };
}

}  // namespace

Ref<UI> UI::Instance() {
  return InstanceSlot<UI>();
}

bool UI::IsPopupOpen() {
  const Ref<UI> ui = Instance();
  return ui && ui->StackLength() > 0 && panels::IsPopup(ui->CurrentPanelId());
}

void UI::OnCreate() {
  if (const Ref<UI> older = Instance()) older->GetObject().DestroyNow();
  InstanceSlot<UI>() = *this;
  Initialize();
  GetObject().KeepAcrossScenes();
  // Early enough for the first panel, because the Open in Initialize waits for the end of the
  // frame.
  OnPanelChanged.Add(*this, &UI::PanelChangeHandler);
}

void UI::OnDestroy() {
  OnPanelChanged.Remove(*this, &UI::PanelChangeHandler);
}

void UI::Initialize() {
  _canvas = GetObject();
  for (const Ref<Object>& object : _canvasPanels) {
    if (const Ref<IPanel> panel = object->Find<IPanel>()) _panels.push_back(panel);
  }
  Open(_initPanelId);
}

int UI::CurrentPanelId() const {
  if (_stack.empty()) throw std::logic_error("No panel is open");
  return _stack.back()->Id();
}

void UI::Open(int id, PanelData dataProvider) {
  StartAsync(OpenAtEndOfFrame(id, std::move(dataProvider)));
}

void UI::OpenWithOptionalEvents(int id, PanelData dataProvider) {
  Open(id, std::move(dataProvider));
  EventManager::EmitEvent(events::kShowPanelUiFocus);
  EmitButtonsEvent(id);
}

void UI::AddToQueue(int id, const PanelData& /*dataProvider*/) {
  if (std::ranges::find(_queue, id) != _queue.end()) return;
  _queue.push_back(id);
  TryOpenQueue();
}

void UI::Back() {
  const int current = CurrentPanelId();
  // Entries with the current id are skipped: from [0, 1, 3] this finds 1, and OpenPanel then
  // leaves [0, 1].
  const auto previous = std::find_if_not(_stack.rbegin(), _stack.rend(), HasId(current));
  if (previous == _stack.rend()) throw std::logic_error("There is no panel to go back to");
  OpenPanel((*previous)->Id(), {});
  TryOpenQueue();
  TryToOpenGamePlay();
}

void UI::BackWithOptionalEvents() {
  if (_stack.size() < 2) throw std::out_of_range("There is no panel under the current one");
  if (!panels::IsPopup(_stack[_stack.size() - 2]->Id())) EventManager::EmitEvent(events::kHidePanelUiFocus);
  Back();
  EmitButtonsEvent(CurrentPanelId());
}

void UI::CreateSinglePanel(int id, const PanelData& dataProvider) {
  if (const Ref<IPanel> panel = InstantiatePanel(id)) ShowPanel(*panel, dataProvider);
}

std::vector<int> UI::StackedIds() const {
  std::vector<int> ids;
  for (auto panel = _stack.rbegin(); panel != _stack.rend(); ++panel) ids.push_back((*panel)->Id());
  return ids;
}

void UI::PrintStack() const {
  std::string text = "STACK: \n";
  for (const int id : StackedIds()) text += std::to_string(id) + "\n";
  platform::LogInfo(text);
}

Task UI::OpenAtEndOfFrame(int id, PanelData dataProvider) {
  co_await EndOfFrame();
  // Must come before the popup check, or a popup reopened while on top would be queued behind
  // itself. Reopening 22 on [0, 1, 22] first leaves [0, 1], so 22 opens straight away.
  ReorderStackForPanel(id);
  const bool first = _stack.empty();
  if (!first && id != MONEY_LACK_POPUP_ID && panels::IsPopup(CurrentPanelId())) {
    AddToQueue(id);
    co_return;
  }
  OpenPanel(id, dataProvider);
  if (first) TryToOpenGamePlay();
  TryOpenQueue();
}

void UI::ReorderStackForPanel(int id) {
  const auto topmost = std::find_if(_stack.rbegin(), _stack.rend(), HasId(id));
  if (topmost != _stack.rend()) _stack.erase(std::prev(topmost.base()));
}

void UI::OpenPanel(int id, const PanelData& dataProvider) {
  // Has to precede FindPanel, which may pop the old top from the stack.
  if (!_stack.empty() && CurrentPanelId() != id) StartAsync(HidePanel(_stack.back()));

  Ref<IPanel> panel = FindPanel(id);
  if (!panel) {
    panel = InstantiatePanel(id);
    if (panel) _panels.push_back(panel);
  }
  if (panel) {
    _stack.push_back(panel);
    ShowPanel(*panel, dataProvider);
  }
  OnPanelChanged(id);
}

void UI::ShowPanel(IPanel& panel, const PanelData& dataProvider) {
  // The object is switched on before the payload arrives, and Show starts only after it.
  SetPanelActive(panel);
  const Ref<IDataConsumer> consumer = panel.GetComponent<IDataConsumer>();
  if (dataProvider && consumer) consumer->SetData(*dataProvider);
  StartAsync(panel.Show());
}

// Takes its own reference, since the caller passes an element of the stack that may be erased
// meanwhile.
Task UI::HidePanel(Ref<IPanel> panel) {
  const Ref<Object> object = panel->PanelObject();
  if (!object->IsActiveSelf()) co_return;
  const Ref<IDestroyable> destroyable = panel->GetComponent<IDestroyable>();
  if (destroyable) {
    // Forgotten before the wait below, so that opening the same id during the hide builds a new
    // panel in place of finding this one.
    std::erase(_panels, panel);
    std::erase(_stack, panel);  // A panel that is gone cannot be gone back to.
  }
  co_await panel->Hide();
  if (!destroyable) co_return;
  destroyable->Destroy();
  // Destroy may have removed the object already, or done nothing.
  if (object) object->Destroy();
}

/// A stacked panel, which is popped along with all above it, or else a known one.
Ref<IPanel> UI::FindPanel(int id) {
  const auto stacked = std::find_if(_stack.rbegin(), _stack.rend(), HasId(id));
  if (stacked != _stack.rend()) {
    const Ref<IPanel> panel = *stacked;
    // For id 1, [0, 1, 2] becomes [0]; OpenPanel then pushes 1 back on top.
    _stack.erase(std::prev(stacked.base()), _stack.end());
    return panel;
  }
  const auto known = std::ranges::find_if(_panels, HasId(id));
  return known != _panels.end() ? *known : nullptr;
}

Ref<IPanel> UI::InstantiatePanel(int id) {
  for (const ObjectTemplate& prefab : _prefabPanels) {
    // HasId rejects a null panel, so a template without one is passed over.
    if (HasId(id)(prefab.Prototype().Find<IPanel>())) return prefab.Build(*_canvas).Find<IPanel>();
  }
  return nullptr;
}

void UI::SetPanelActive(const IPanel& panel) {
  panel.PanelObject().SetActive(true);
}

void UI::TryOpenQueue() {
  // The empty-stack test comes first because CurrentPanelId throws on an empty stack.
  if (_queue.empty() || _stack.empty() || panels::IsPopup(CurrentPanelId())) return;
  const int id = _queue.back();
  _queue.pop_back();
  OpenWithOptionalEvents(id);
}

void UI::TryToOpenGamePlay() {
  if (CurrentPanelId() == panels::kStartScreen) Open(GAMEPLAY_SCREEN_ID);
}

void UI::EmitButtonsEvent(int id) const {
  const bool enabled = std::ranges::find(_pagesWithEnabledButtons, id) != _pagesWithEnabledButtons.end();
  EventManager::EmitEvent(enabled ? events::kEnableButtons : events::kDisableButtons);
}

void UI::PanelChangeHandler(int id) {
  EventManager::EmitEvent(panels::IsPopup(id) ? events::kShowPanelUiFocus : events::kHidePanelUiFocus);
}

}  // namespace game
