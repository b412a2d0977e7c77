#pragma once

#include <vector>

#include "game/ui/panels/base_panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class InAppReview;
class Star;

/// Asks for one to five stars. Each showing starts with none chosen.
class RateUsPopup : public BasePanel {
 public:
  // Set by the scene.
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _rateButton;
  engine::Ref<engine::Label> _text;
  std::vector<engine::Ref<Star>> _stars;
  engine::Ref<engine::Object> _greyButton;   ///< The rate button's look until a star is chosen.
  engine::Ref<engine::Object> _greenButton;  ///< Its look from then on.
  engine::Ref<InAppReview> _inAppReview;

  void HandleStarClick(int rating);
  void UpdateButton();
  void ResetStars();
  /// Casts the vote, after which the popup is not offered again. A high one goes on to the store's review.
  void RateClicked();
  void ClosePopup();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  int _selectedRating = 0;
};

}  // namespace game
