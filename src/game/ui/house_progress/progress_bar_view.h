#pragma once

#include "engine/scene/component.h"

namespace game::LevelProgressBar::ProgressBarDev {

/// The bar of the house's progress. Values are clamped to the range from 0 to 1.
class ProgressBarView : public engine::Component {
 public:
  static constexpr float FILLMENT_ANIMATION_SPEED = 4;

  // Set by the scene.
  engine::Ref<engine::Object> _barFillerImage;  ///< Its x scale is the fill.

  /// Takes a quarter of a second, and does not stop a fill that is running.
  void Fill(float value) { StartAsync(AnimatedFilling(value)); }
  void FillInstantly(float value) const;

 private:
  engine::Task AnimatedFilling(float value);
};

}  // namespace game::LevelProgressBar::ProgressBarDev
