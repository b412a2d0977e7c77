#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "game/ui/panels/data_provider.h"
#include "game/ui/panels/panel.h"
#include "game/ui/panels/panel_ids.h"

namespace game {

/// The panel manager, on the canvas's object. It keeps a stack of opened panels of which only the top is shown, and
/// tells the game over the bus when a popup takes or gives up the focus. It survives scene changes until the manager of
/// a later scene replaces it.
class UI : public engine::Component {
 public:
  static constexpr int GAMEPLAY_SCREEN_ID = panels::kGameplay;
  static constexpr int MONEY_LACK_POPUP_ID = panels::kMoneyLack;

  // Set by the scene.
  int _initPanelId = panels::kStartScreen;
  std::vector<engine::Ref<engine::Object>> _canvasPanels;
  std::vector<engine::ObjectTemplate> _prefabPanels;  ///< Made under the canvas when first opened.

  /// After every attempt to open a panel, with the id asked for.
  engine::Signal<int> OnPanelChanged;

  /// None before the first manager is created.
  static engine::Ref<UI> Instance();
  /// Whether a popup or menu is on top. False without a manager, and before its first panel is open.
  static bool IsPopupOpen();

  /// 0 until the end of the manager's first frame, and never afterwards.
  int StackLength() const { return static_cast<int>(_stack.size()); }
  /// Throws while the stack is empty.
  int CurrentPanelId() const;
  /// From the top down.
  std::vector<int> StackedIds() const;

  /// Carried out at the end of the frame. While a popup is on top the id is queued, unless it is the money-lack popup.
  void Open(int id, PanelData dataProvider = {});
  /// As `Open`, but the focus is taken and the HUD buttons are told at once.
  void OpenWithOptionalEvents(int id, PanelData dataProvider = {});
  /// Waiting ids open newest first, one at a time, whenever no popup is on top. The payload is dropped.
  void AddToQueue(int id, const PanelData& dataProvider = {});
  /// Closes the current panel at once. Throws, changing nothing, when no other panel is stacked.
  void Back();
  /// As `Back`, and tells the HUD buttons.
  void BackWithOptionalEvents();
  /// Shows a new instance of a template, which is neither stacked nor remembered.
  void CreateSinglePanel(int id, const PanelData& dataProvider = {});

  void DebugOpen() { Open(_initPanelId); }
  void PrintStack() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Initialize();
  engine::Task OpenAtEndOfFrame(int id, PanelData dataProvider);
  void ReorderStackForPanel(int id);
  void OpenPanel(int id, const PanelData& dataProvider);
  void ShowPanel(IPanel& panel, const PanelData& dataProvider);
  engine::Task HidePanel(engine::Ref<IPanel> panel);
  engine::Ref<IPanel> FindPanel(int id);
  engine::Ref<IPanel> InstantiatePanel(int id);
  static void SetPanelActive(const IPanel& panel);
  void TryOpenQueue();
  void TryToOpenGamePlay();
  void EmitButtonsEvent(int id) const;
  void PanelChangeHandler(int id);

  engine::Ref<engine::Object> _canvas;
  std::vector<engine::Ref<IPanel>> _stack;  ///< The top is last.
  std::vector<engine::Ref<IPanel>> _panels;
  std::vector<int> _queue;  ///< The newest is last.
  std::vector<int> _pagesWithEnabledButtons{panels::kStartScreen, panels::kGameplay, panels::kSelectMenu};
};

}  // namespace game
