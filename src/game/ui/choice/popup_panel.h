#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace game {

class ButtonSelect;
class EventData;
class ItemSelect;

/// The popup that offers the second item of a `DataSelect`, asked for with `events::kShowSelectPopup`. Closing it takes
/// the first item instead. Either way one item's event is raised, once.
class PopupPanel : public engine::Component {
 public:
  static constexpr std::string_view CLOSE_BUTTON_TIMEOUT = "reward_offer_closebutton";

  // Set by the scene.
  engine::Ref<engine::Object> _container;
  engine::Ref<ButtonSelect> _buttonSelect;
  engine::Ref<engine::Object> _closeButton;
  float _closeButtonTimeout = 0;  ///< Seconds before the close button shows; the remote value replaces it.

  void ClosePanel();

 private:
  void OnCreate() override;

  void OnInit(const EventData& payload);
  engine::Task Show();
  void OnSelect(std::string keyEvent, engine::Ref<ItemSelect> data);
  engine::Task Accept(std::string keyEvent, engine::Ref<ItemSelect> data);
  engine::Task Reject();
  void Hide();

  engine::Ref<ItemSelect> _itemReject;
  bool _didSelect = false;
  std::string _keyEvent;
  engine::Routine _corClosing;
  engine::Routine _showing;
};

}  // namespace game
