/*
 * Stores each pose relative to the parent and works out the world pose only when it is asked for.
 * A setter marks the object and everything below it as moved; a reader goes through RefreshPose,
 * which recomputes a marked object after bringing its parents up to date.
 */
#include "engine/scene/object.h"

namespace engine {

void Object::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  _localRotation = glm::normalize(rotation);
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  MarkMoved();
}

Quat Object::Rotation() const {
  RefreshPose();
  return _worldRotation;
}

Vec3 Object::WorldScale() const {
  return _parent != nullptr ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position) {
  // On an axis where the parent's world scale is zero, the asked position cannot be reached and
  // the local one becomes 0.
  SetLocalPosition(_parent != nullptr ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::LookAt(Vec3 point) {
  SetRotation(LookRotation(point - Position()));
}

const Mat4& Object::WorldMatrix() const {
  RefreshPose();
  return _worldMatrix;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent != nullptr ? _parent->ToLocal(worldPoint) : worldPoint;
  // Undoes position, rotation and scale in turn, from the topmost parent down. Unrotated at x = 4
  // with scale 2, a point at x = 10 gives (10 - 4) / 2 = 3. Inverting the matrix instead would
  // fail on a zero scale.
  Vec3 local = glm::inverse(_localRotation) * (inParent - _localPosition);
  for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
  return local;
}

std::uint32_t Object::PoseVersion() const {
  RefreshPose();
  return _poseVersion;
}

void Object::MarkMoved() {
  // Whatever stands below a moved object is marked already.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

void Object::RefreshPose() const {
  if (!std::exchange(_moved, false)) return;
  // Counted on reading, so several moves between two reads raise the version once.
  ++_poseVersion;
  _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
  _worldRotation = _localRotation;
  if (_parent == nullptr) return;
  // This call also refreshes the parent's rotation, which the next line reads straight from the
  // field, so the order matters.
  _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
  _worldRotation = _parent->_worldRotation * _worldRotation;
}

}  // namespace engine
