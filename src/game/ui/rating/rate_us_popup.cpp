/*
 * Collects a star rating and starts the in-app review for a high enough one. Each star signals its
 * number, and the popup keeps the latest, redraws the row from it and unlocks the rate button. A
 * vote is stored and reported before the popup closes, while the close button stores nothing, so
 * the popup can be offered again.
 */
#include "game/ui/rating/rate_us_popup.h"

#include <algorithm>
#include <cstddef>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/device/in_app_review.h"
#include "game/core/settings/stored_keys.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_keys.h"
#include "game/ui/panels/ui.h"
#include "game/ui/rating/star.h"

namespace game {

using namespace engine;

void RateUsPopup::OnStart() {
  _text->_text = "Take a second to rate the game";
}

void RateUsPopup::OnEnable() {
  ResetStars();
  _selectedRating = 0;
  _closeButton->Clicked.Add(*this, &RateUsPopup::ClosePopup);
  _rateButton->Clicked.Add(*this, &RateUsPopup::RateClicked);
  EventsAnalytics::Instance()->RateUsShown();
  for (const Ref<Star>& star : _stars) star->Clicked.Add(*this, &RateUsPopup::HandleStarClick);
  // With the selection back at 0, this greys and locks the rate button.
  UpdateButton();
}

void RateUsPopup::OnDisable() {
  _closeButton->Clicked.RemoveAll(*this);
  _rateButton->Clicked.RemoveAll(*this);
  for (const Ref<Star>& star : _stars) star->Clicked.RemoveAll(*this);
}

void RateUsPopup::HandleStarClick(int rating) {
  _selectedRating = rating;
  ResetStars();
  // A rating of 3 lights the stars at indices 0 to 2. The limit keeps a rating above the number of
  // stars from reading past the list.
  const std::size_t lit = std::min(static_cast<std::size_t>(rating), _stars.size());
  for (std::size_t i = 0; i < lit; ++i) _stars[i]->Highlight();
  UpdateButton();
}

void RateUsPopup::UpdateButton() {
  const bool chosen = _selectedRating > 0;
  _greenButton->SetActive(chosen);
  _greyButton->SetActive(!chosen);
  _rateButton->SetInteractable(chosen);
}

void RateUsPopup::ResetStars() {
  for (const Ref<Star>& star : _stars) star->DisableHighlight();
}

void RateUsPopup::RateClicked() {
  // Low votes set the flag too, so it does not depend on the threshold below.
  Preferences().SetInt(stored::kRateUsUsed, 1);
  EventsAnalytics::Instance()->RateUsVote(_selectedRating);
  // The threshold itself is included: at 4, votes of 4 and 5 start the review and a 3 does not.
  if (_selectedRating >= Preferences().GetInt(remote_keys::kRateUsShowNativeFrom)) _inAppReview->StartReview();
  ClosePopup();
}

void RateUsPopup::ClosePopup() {
  UI::Instance()->BackWithOptionalEvents();
}

}  // namespace game
