#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "game/economy/offers.h"
#include "game/ui/panels/base_button.h"

namespace engine {
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace game {

class AdsButtonChecker;
class AudioSourceComponent;
class ItemSelect;

/// One item of a choice menu. Whatever terms it was given, it becomes free each time it is shown.
class ButtonSelect : public BaseButton {
 public:
  enum class TypeStateButtonADS : std::uint8_t { DEFAULT, CHECKER, ADS_ENABLE, ADS_DISABLE, BUYABLE };
  /// Takes the item's event and its payload.
  using PickHandler = engine::Callback<std::string, engine::Ref<ItemSelect>>;

  /// The plot id of a placement that holds for all plots.
  static constexpr std::string_view EVERY_LAND = PhaseOfferPlacement::kEveryLand;

  // Set by the scene.
  engine::Ref<engine::Image> _iconPreview;
  engine::Ref<engine::Object> _checkerContainer;
  engine::Ref<engine::Object> _adsContainer;
  engine::Ref<engine::Object> _simpleContainer;
  engine::Ref<engine::Object> _buyableContainer;  ///< Optional, with `_priceText`.
  engine::Ref<engine::Label> _priceText;
  std::vector<engine::Ref<engine::Graphic>> _images;  ///< Tinted by the state. None: every image and label it holds.
  engine::Ref<AudioSourceComponent> _audioSource;
  engine::Ref<AdsButtonChecker> _adsChecker;  ///< Optional: without one, no ad counts as ready.

  /// With `forceAds` the price and the type are not used.
  void Init(PickHandler onClick, ItemSelect& data, int index, bool forceAds, int price, PhaseOfferAccessType type);
  void SetState(TypeStateButtonADS state);

  void OnClick() override;
  void OnCustomClick() { OnClick(); }
  virtual engine::Ref<ItemSelect> DataItem() const;
  engine::Button& Button() const { return *_button; }

 private:
  void OnEnable() override { SetState(TypeStateButtonADS::DEFAULT); }

  static TypeStateButtonADS StateFor(PhaseOfferAccessType type);
  /// False when the item costs more coins than the player has.
  bool Claim() const;

  TypeStateButtonADS _startState = TypeStateButtonADS::DEFAULT;
  TypeStateButtonADS _currentState = TypeStateButtonADS::DEFAULT;
  PickHandler _onClick;
  engine::Ref<ItemSelect> _data;
  int _cost = 0;
  std::string _item;
};

class ButtonSelectColor : public ButtonSelect {};
class ButtonSelectWindow : public ButtonSelect {};

}  // namespace game
