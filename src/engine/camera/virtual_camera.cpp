#include "engine/camera/virtual_camera.h"

#include "engine/camera/framing.h"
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
  if (_follow || _framed) GetObject().SetPosition(Wanted());
  Aim();
}

void VirtualCamera::Track() {
  if (!_follow || _followDamping <= 0) {
    Snap();
    return;
  }
  GetObject().SetPosition(SmoothDamp(GetObject().Position(), Wanted(), _velocity, _followDamping, kFrameTime));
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
  const AnglesOfView angles = AnglesFor(_lens.fieldOfView, Runtime::Current().ScreenAspect());
  const std::optional<Bounds> context = _context ? std::optional(InWorld(*_context)) : std::nullopt;
  return FramingEye(FramedWork(), GetObject().Rotation(), angles, Slot<FreeScreen>().Shares(_clearOf), context);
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
