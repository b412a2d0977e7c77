/*
 * Shows progress by scaling the filler image along x, at once or over a series of physics steps.
 * An animated fill starts from the scale it finds, so it goes on from where the bar stands.
 */
#include "game/ui/house_progress/progress_bar_view.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace game::LevelProgressBar::ProgressBarDev {

using namespace engine;

void ProgressBarView::FillInstantly(float value) const {
  _barFillerImage->SetLocalScale({std::clamp(value, 0.0F, 1.0F), 1, 1});
}

Task ProgressBarView::AnimatedFilling(float value) {
  const float start = _barFillerImage->LocalScale().x;
  const float target = std::clamp(value, 0.0F, 1.0F);
  float progress = 0;
  while (progress <= 1) {
    FillInstantly(Lerp(start, target, progress));
    progress += kPhysicsStep * FILLMENT_ANIMATION_SPEED;
    co_await NextPhysicsStep();
  }
  // The last step of the loop can fall short of 1, so the exact target is set here.
  FillInstantly(target);
}

}  // namespace game::LevelProgressBar::ProgressBarDev
