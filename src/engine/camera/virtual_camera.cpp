#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/framing.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/object.h"

namespace engine {

Ref<VirtualCamera> VirtualCamera::Highest(Ref<VirtualCamera> incumbent) {
  Ref<VirtualCamera> best;
  for (const Ref<VirtualCamera>& camera : EnabledList<VirtualCamera>::Members()) {
    if (!best || camera->_priority > best->_priority || (camera->_priority == best->_priority && best != incumbent)) {
      best = camera;
    }
  }
  return best;
}

void VirtualCamera::Snap() {
  _velocity = kZero;
  _trackedOn = ScreenSize();
  _framedIn = Slot<FreeScreen>().Shares(_clearOf);
  GetObject().SetRotation(WantedTurn());
  if (_follow || _framed) GetObject().SetPosition(Wanted());
  Aim();
}

void VirtualCamera::Track() {
  // What comes up over the work is cleared at once; room that it leaves is taken gently.
  const Rect free = Slot<FreeScreen>().Shares(_clearOf);
  const bool shrank = _framed && (glm::any(glm::greaterThan(free.min, _framedIn.min)) ||
                                  glm::any(glm::lessThan(free.max, _framedIn.max)));
  const bool grew = !shrank && (free.min != _framedIn.min || free.max != _framedIn.max);
  // Only the room's change is glided over: the scene's own moves and turns are followed at once.
  _reframing = _framed && !_follow && _reframeTime > 0 && ScreenSize() == _trackedOn && (grew || _reframing);
  const float glide = shrank ? 0 : _reframing ? _reframeTime : _follow ? _followDamping : 0;
  if (glide <= 0) {
    Snap();
    return;
  }
  _trackedOn = ScreenSize();
  // The turn comes round about as fast as the eye glides.
  const float share = 1 - std::exp(-2 * kFrameTime / glide);
  GetObject().SetRotation(glm::slerp(GetObject().Rotation(), WantedTurn(), share));
  if (_framed) {
    // Framed work glides by the room that it is framed in, so that every view on the way shows it whole: a view that
    // glided straight to where the larger room puts it came nearer first, and the work rose under the HUD on the way.
    constexpr float kArrived = 1e-4F;
    _framedIn = {Lerp(_framedIn.min, free.min, share), Lerp(_framedIn.max, free.max, share)};
    if (glm::all(glm::lessThan(glm::abs(_framedIn.min - free.min), Vec2(kArrived))) &&
        glm::all(glm::lessThan(glm::abs(_framedIn.max - free.max), Vec2(kArrived)))) {
      _framedIn = free;
      _reframing = false;
    }
    GetObject().SetPosition(WantedIn(_framedIn));
  } else {
    _framedIn = free;
    GetObject().SetPosition(SmoothDamp(GetObject().Position(), Wanted(), _velocity, glide, kFrameTime));
  }
  Aim();
}

Viewpoint VirtualCamera::View() const {
  Viewpoint view{GetObject().Position(), GetObject().Rotation(), _lens};
  if (const std::optional<Bounds> work = WorkInWorld()) {
    view.focus = glm::dot(work->Center() - view.position, view.rotation * kForward);
  } else if (_lookAt) {
    view.focus = glm::distance(_lookAt->Position() + _trackedObjectOffset, view.position);
  }
  return view;
}

std::optional<Bounds> VirtualCamera::WorkInWorld() const {
  if (!_framed) return std::nullopt;
  return FramedWork();
}

Bounds VirtualCamera::InWorld(const Bounds& box) const {
  if (_follow) return {_follow->Position() + box.min, _follow->Position() + box.max};
  const Ref<Object> parent = GetObject().Parent();
  return parent ? box.Transformed(parent->WorldMatrix()) : box;
}

Vec3 VirtualCamera::Wanted() const {
  if (!_framed) return _follow->Position() + _followOffset;
  return WantedIn(Slot<FreeScreen>().Shares(_clearOf));
}

Vec3 VirtualCamera::WantedIn(const Rect& free) const {
  const AnglesOfView angles = AnglesFor(_lens.fieldOfView, Runtime::Current().ScreenAspect());
  const std::optional<Bounds> context = _context ? std::optional(InWorld(*_context)) : std::nullopt;
  return FramingEye(FramedWork(), GetObject().Rotation(), angles, free, context);
}

Quat VirtualCamera::WantedTurn() {
  if (!_framed || _steeperBy <= 0) return GetObject().Rotation();
  if (!_sceneTurn) _sceneTurn = GetObject().Rotation();
  const AnglesOfView angles = AnglesFor(_lens.fieldOfView, Runtime::Current().ScreenAspect());
  const std::optional<Bounds> context = _context ? std::optional(InWorld(*_context)) : std::nullopt;
  return FramingTurn(FramedWork(), *_sceneTurn, _steeperBy, angles, Slot<FreeScreen>().Shares(_clearOf), context);
}

void VirtualCamera::OnEnable() {
  EnabledList<VirtualCamera>::Join(*this);
}

void VirtualCamera::OnDisable() {
  EnabledList<VirtualCamera>::Leave(*this);
}

void VirtualCamera::Aim() {
  if (_lookAt && !_framed) GetObject().LookAt(_lookAt->Position() + _trackedObjectOffset);
}

}  // namespace engine
