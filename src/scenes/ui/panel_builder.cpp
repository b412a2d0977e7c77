/*
 * Sets a round picture half above a popup card's top edge and keeps the rest of the card clear of
 * it.
 */
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;

Image& AddEmblem(Object& card, std::string icon) {
  constexpr float kSize = 300;
  constexpr float kRise = 150;
  // The card moves down by 75, half the rise, so card and medallion together stay centred.
  WidgetOf(card).SetAnchoredPosition({0, -kRise / 2});
  AddWidget(card, "Room for the emblem", {0, kSize - kRise - theme::kCardPadding});

  BoxStyle ring = theme::kPillBox;
  ring.borderWidth = 14;
  ring.bottomShade = 0.94F;
  Object& medallion = Pin(AddBox(card, Vec2(kSize), palette::kSky, ring), anchor::kTop, {0, kRise}).GetObject();
  Image& picture = AddIcon(medallion, std::move(icon), kSize * 0.64F);
  PopIn(picture.GetObject());
  return picture;
}

}  // namespace scenes
