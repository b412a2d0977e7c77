/*
 * Shows a finger over a hint's anchor, driven by one of two animators. Starting a hint switches
 * the animators off and hides the finger, then passes it to the animator that fits the direction,
 * which resets and enables itself. Each update places the widget, poses the finger, advances the
 * time and only then shows it, so the finger first appears already posed.
 */
#include "game/building/hints/tutor_finger.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/runtime.h"
#include "engine/ui/widget.h"

namespace game {

using namespace engine;
using Direction = TutorData::TypeAnimation;

namespace {

/// The roll that turns the finger's up axis that way.
float RollToward(Direction direction) {
  switch (direction) {
    case Direction::DOWN: return 180;
    case Direction::RIGHT: return -90;
    case Direction::LEFT: return 90;
    default: return 0;
  }
}

}  // namespace

void BaseTutorAnimation::RunAnimation(const TutorData& data, Widget& rootFinger) {
  _data = data;
  _rootFinger = rootFinger;
  _currentTime = 0;
  rootFinger.GetObject().SetLocalRotation(kNoRotation);
  rootFinger.SetAnchoredPosition({0, 0});
  SetEnabled(true);
}

void BaseTutorAnimation::EnableRenderFinger() {
  _rootFinger->GetObject().SetActive(true);
}

float BaseTutorAnimation::NormalTime() const {
  return std::sin(_currentTime);
}

void BaseTutorAnimation::OnUpdate() {
  // Without an anchor or a camera the frame is skipped whole: the time stands still, and a finger
  // not yet shown stays hidden.
  if (!_data.pointAnchor || !Camera::Main()) return;
  GetObject().Get<Widget>().SetScreenPosition(Vec2(Camera::Main()->WorldToScreenPoint(_data.pointAnchor->Position())));
  Pose();
  _currentTime += kFrameTime * _speedAnimation;
  EnableRenderFinger();
}

void FingerAnimatorMove::RunAnimation(const TutorData& data, Widget& rootFinger) {
  // The base clears the rotation, so it has to run before the direction's turn is set.
  BaseTutorAnimation::RunAnimation(data, rootFinger);
  rootFinger.GetObject().SetLocalRotation(AngleAxis(RollToward(data.typeAnimation), kForward));
}

void FingerAnimatorMove::Pose() {
  if (_data.typeAnimation == Direction::TOUCH) return;
  // The absolute value folds the swing to one side: with amplitude 100 the finger runs from 0 to
  // 100 and back.
  const float slide = _amplitudeAnimation * std::abs(NormalTime());
  const bool sideways = _data.typeAnimation == Direction::RIGHT || _data.typeAnimation == Direction::LEFT;
  _rootFinger->SetAnchoredPosition(sideways ? Vec2(slide, 0) : Vec2(0, slide));
}

void FingerAnimatorTouch::Pose() {
  // With offset 1 and amplitude 0.2 the scale swings between 0.8 and 1.2.
  _rootFinger->GetObject().SetLocalScale(Vec3(_offsetScale + NormalTime() * _amplitudeAnimation));
}

void TutorFinger::RunAnimation(const TutorData& data) {
  Object& view = GetObject();
  for (const auto& animator : view.FindAllInChildren<BaseTutorAnimation>()) animator->SetEnabled(false);
  _rootFinger->GetObject().SetActive(false);
  if (data.typeAnimation == Direction::TOUCH) {
    view.Get<FingerAnimatorTouch>().RunAnimation(data, *_rootFinger);
  } else {
    view.Get<FingerAnimatorMove>().RunAnimation(data, *_rootFinger);
  }
}

}  // namespace game
