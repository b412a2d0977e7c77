#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"
#include "game/ui/choice/offer_book.h"

namespace engine {
class Widget;
}

namespace game {

class BasePanel;
class ButtonSelect;
class EventData;

/// The menu in which a look is chosen. It answers `events::kShowSelectMenu`, whose payload is a `DataSelect`, with one
/// button for each item on offer; shortly after the pick it raises the item's own event, once, and closes.
class SelectMenu : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<BasePanel> _container;
  engine::ObjectTemplate _selectButtonPrefab;
  engine::Ref<engine::Widget> _buttonsParent;
  std::shared_ptr<const ItemStorage> _itemStorage;

  /// The first menu that was enabled, for as long as it lives.
  static engine::Ref<SelectMenu> Instance();

  /// Whether the remote lists offer anything for the current phase of the current plot.
  bool IsEnable();
  /// Whether the first wall is the only one of the current plot for which they name a choice.
  bool IsAloneWall();
  /// "double" when they hold two offers for that phase of the current plot, "many" when more, else "none".
  std::string IsEnableInterior(std::string_view phase);

  const std::vector<engine::Ref<ButtonSelect>>& Buttons() const { return _buttons; }

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnInit(const EventData& payload);
  void CreateItems(std::size_t count);
  void DestroyButtons();
  void Show() const;
  void OnSelect(std::string keyEvent, engine::Ref<ItemSelect> data);
  engine::Task Accept(std::string keyEvent, engine::Ref<ItemSelect> data);
  void Hide();

  OfferBook _offers;
  std::vector<engine::Ref<ButtonSelect>> _buttons;
  bool _didSelect = false;
  std::string _keyEvent;
};

}  // namespace game
