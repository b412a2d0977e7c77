/*
 * Builds the rating popup: a row of five stars above a rate button with two looks, grey and green.
 * The popup's class receives the stars, the button and both looks, and a separate component on the
 * screen makes the offer.
 */
#include "scenes/ui/rating_popup.h"

#include <string>

#include "game/core/device/in_app_review.h"
#include "game/ui/panels/panel_ids.h"
#include "game/ui/rating/rate_us_popup.h"
#include "game/ui/rating/rate_us_shower.h"
#include "game/ui/rating/star.h"
#include "scenes/ui/panel_builder.h"

namespace scenes {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

constexpr int kStarCount = 5;

// `rating` counts from 1. The lit star is added after the dark one, at the same size and in the
// same place, so it covers it when shown, and it alone pops in.
Star& AddStar(Object& row, int rating) {
  constexpr float kSize = 132;
  Object& object = AddWidget(row, "Star " + std::to_string(rating), Vec2(kTouchSize));
  auto& star = object.Add<Star>();
  star._starRating = rating;
  star._button = MakeButton(object);
  star._darkStar = AddIcon(object, "star_empty", kSize).GetObject();
  star._lightStar = AddIcon(object, "star", kSize).GetObject();
  PopIn(*star._lightStar);
  return star;
}

// Both looks stretch over the same button, so they must be shown in turn and not together.
Object& AddRateLook(Object& button, Color face, Color ink) {
  Object& look = Stretch(AddBox(button, {}, face, RaisedBox(face))).GetObject();
  AddText(look, "Rate", kButtonTextSize)._color = ink;
  return look;
}

}  // namespace

Object& AddRatingPopup(Object& screen) {
  // Kept outside the popup, which starts switched off and would take this component with it.
  screen.AddChild("Rating offer").Add<RateUsShower>();
  auto& popup = AddManagedPanel<RateUsPopup>(screen, panels::kRateUs, "Rating");
  popup._inAppReview = popup.GetObject().Add<InAppReview>();
  Object& card = DressAsPopup(popup.GetObject());
  AddEmblem(card, "face_starry");
  AddTitle(card, "Having fun?");
  popup._text = AddBody(card, "");

  Object& stars = AddRow(card, 8);
  // Added in rising order, so the star for rating 3 is at index 2.
  for (int rating = 1; rating <= kStarCount; ++rating) popup._stars.emplace_back(AddStar(stars, rating));

  Object& rate = AddWidget(card, "Rate", kWideButton);
  popup._rateButton = MakeButton(rate);
  // The grey look is an object of its own, so the button's own greying is turned off.
  popup._rateButton->_greysOut = false;
  popup._greyButton = AddRateLook(rate, Color::Hex(0xDDDCD8), kSoftInk);
  popup._greenButton = AddRateLook(rate, kGreen, kInk);
  popup._closeButton = AddCloseButton(card);
  return popup.GetObject();
}

}  // namespace scenes
