#include "engine/camera/virtual_camera.h"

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
  if (_follow) GetObject().SetPosition(_follow->Position() + _followOffset);
  Aim();
}

void VirtualCamera::Track() {
  if (!_follow || _followDamping <= 0) {
    Snap();
    return;
  }
  const Vec3 wanted = _follow->Position() + _followOffset;
  GetObject().SetPosition(SmoothDamp(GetObject().Position(), wanted, _velocity, _followDamping, kFrameTime));
  Aim();
}

Viewpoint VirtualCamera::View() const {
  return {GetObject().Position(), GetObject().Rotation(), _lens};
}

void VirtualCamera::OnEnable() {
  EnabledList<VirtualCamera>::Join(*this);
}

void VirtualCamera::OnDisable() {
  EnabledList<VirtualCamera>::Leave(*this);
}

void VirtualCamera::Aim() {
  if (_lookAt) GetObject().LookAt(_lookAt->Position() + _trackedObjectOffset);
}

}  // namespace engine
