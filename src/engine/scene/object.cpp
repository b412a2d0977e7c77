/*
 * Keeps the tree of objects: who owns whom, which objects are active, and how they are copied,
 * moved, searched and destroyed. New and moved objects pass through Adopt, which links them and
 * then refreshes their activity, and that refresh is what wakes or disables components.
 * Destruction runs all hooks first, then retires the tree, then hands its memory to the World to
 * free later.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/runtime.h"
#include "engine/scene/census.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
  const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
  if (place == owners.end()) return nullptr;
  // The pointer is moved out before the erase, which would otherwise delete what is being taken.
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

bool Entered(const Object& child, Search search) {
  // Looks at the child's own switch and not at IsActive, so the children of a prototype or of a
  // tree still being built can be found although nothing there is active.
  return search == Search::kIncludeInactive || child.IsActiveSelf();
}

}  // namespace

void ComponentCensus::Count(const Component& component) {
  if (!component.GetObject().IsInside(Slot<World>().PrototypeRoot())) _kinds.insert(&typeid(component));
}

Object& Object::Create(std::string name) {
  return SceneRoot().AddChild(std::move(name));
}

Object& Object::AddChild(std::string name, Vec3 localPosition) {
  std::unique_ptr<Object> child(new Object(std::move(name)));
  child->_localPosition = localPosition;
  return Adopt(std::move(child));
}

Object& Object::Clone(Object& parent) const {
  std::unique_ptr<Object> copy = Copy();
  // Switched off before Adopt, whose refresh would otherwise wake the copy under an active parent.
  // Children keep their own switches and wake with the root.
  copy->_activeSelf = false;
  return parent.Adopt(std::move(copy));
}

// The copy has no parent while it is filled, so it counts as inactive and neither Attach nor Adopt
// calls a hook.
std::unique_ptr<Object> Object::Copy() const {
  std::unique_ptr<Object> copy(new Object(_name));
  copy->_tag = _tag;
  copy->_layer = _layer;
  copy->_activeSelf = _activeSelf;
  copy->_localPosition = _localPosition;
  copy->_localRotation = _localRotation;
  copy->_localScale = _localScale;
  for (const auto& component : _components) {
    if (component->_copy != nullptr) copy->Attach(component->_copy(*component));
  }
  for (const auto& child : _children) copy->Adopt(child->Copy());
  return copy;
}

void Object::Destroy() {
  // Only queues the object. It stays active, and its hooks run when World::DestroyDoomed reaches
  // it.
  Slot<World>().Doom(*this);
}

void Object::DestroyNow() {
  // Set first, for two reasons: a hook that destroys this object again returns here, and
  // SpreadActivity now finds the tree inactive, so every OnDisable due comes before the first
  // OnDestroy.
  if (std::exchange(_dying, true)) return;
  RefreshActivity();
  for (const auto& component : FindAllInChildren<Component>(Search::kIncludeInactive)) {
    // An earlier hook may have removed this component, hence the check.
    if (component) component->NotifyDestroyed();
  }
  // Retired only after the last OnDestroy, so that the hooks can still reach the rest of the tree.
  RetireTree();
  Slot<World>().Bury(LeaveParent());
}

void Object::RetireTree() {
  _dying = true;
  Retire();
  for (const auto& component : _components) component->Retire();
  for (const auto& child : _children) child->RetireTree();
}

void Object::KeepAcrossScenes() {
  // The kept root stands beside the scene's root, not below it, so World::ReplaceScene does not
  // touch what is moved there.
  SetParent(Slot<World>().KeptRoot());
}

void Object::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void Object::RefreshActivity() {
  // Every flag is settled before the first hook runs, so that a hook sees the whole tree as it now is.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // A hook may destroy components later in this list. The pointers stay valid because the World
  // holds the memory until FreeDestroyed, and Reconcile returns at once for a destroyed component.
  for (Component* component : affected) component->Reconcile();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = _activeSelf && !_dying && _parent != nullptr && _parent->_active;
  // Stopping here is enough, because the objects below depend on this one only through _active. If
  // a child is switched off itself, switching its parent off changes nothing for the child, and
  // its own children are not visited.
  if (active == std::exchange(_active, active)) return;
  // Component::StartRoutine compares this count to tell one active spell from the next.
  ++_activityChanges;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->SpreadActivity(affected);
}

void Object::SetParent(Object& parent) {
  if (&parent == _parent) return;
  // A loop would leave the tree owning itself, cut off from the root. IsInside counts the object
  // itself, so it cannot be its own parent either.
  if (parent.IsInside(*this)) throw std::logic_error(_name + " cannot become its own descendant");
  const Vec3 scale = WorldScale();
  const Vec3 parentScale = parent.WorldScale();
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 6 under a parent of scale 3 becomes a local 2. Where the parent's scale is
    // 0 no value would fit, so the old local one stays.
    if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
  }
  // The world pose must be read while the old parent is still linked. The fields are written
  // directly, since Adopt marks the object as moved.
  _localPosition = parent.ToLocal(Position());
  _localRotation = glm::inverse(parent.Rotation()) * Rotation();
  SetParentKeepingLocalPose(parent);
}

void Object::SetParentKeepingLocalPose(Object& parent) {
  if (parent.IsInside(*this)) throw std::logic_error(_name + " cannot become its own descendant");
  // LeaveParent does not touch _active, so a move between two active parents is no change to
  // SpreadActivity and calls no hook. A dying object stays where it is.
  if (!_dying) parent.Adopt(LeaveParent());
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *_children.emplace_back(std::move(child));
  // The parent must be linked before the refresh, which reads it to decide whether the child is
  // active.
  adopted._parent = this;
  adopted.MarkMoved();
  adopted.RefreshActivity();
  return adopted;
}

std::unique_ptr<Object> Object::LeaveParent() {
  Object* parent = std::exchange(_parent, nullptr);
  return parent != nullptr ? Take(parent->_children, *this) : nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsInside(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

// Depth-first: a match anywhere below the first child wins over a second child of the same name.
Ref<Object> Object::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return *child;
    if (const Ref<Object> found = child->FindChild(name)) return found;
  }
  return {};
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set before Count and Reconcile, which both read it. On an active object OnCreate and OnEnable
  // run inside this call.
  attached._object = this;
  Slot<ComponentCensus>().Count(attached);
  attached.Reconcile();
}

std::unique_ptr<Component> Object::Detach(const Component& component) {
  return Take(_components, component);
}

Component* Object::FirstHere(Matcher matches) const {
  for (const auto& component : _components) {
    if (matches(*component)) return component.get();
  }
  return nullptr;
}

Component* Object::FirstAbove(Matcher matches) const {
  Component* found = FirstHere(matches);
  return found != nullptr || _parent == nullptr ? found : _parent->FirstAbove(matches);
}

Component* Object::FirstBelow(Matcher matches, Search search) const {
  if (Component* found = FirstHere(matches)) return found;
  for (const auto& child : _children) {
    if (!Entered(*child, search)) continue;
    if (Component* found = child->FirstBelow(matches, search)) return found;
  }
  return nullptr;
}

void Object::CollectBelow(Matcher matches, Search search, std::vector<Component*>& found) const {
  for (const auto& component : _components) {
    if (matches(*component)) found.push_back(component.get());
  }
  for (const auto& child : _children) {
    if (Entered(*child, search)) child->CollectBelow(matches, search, found);
  }
}

Object& WorldRoot() {
  return Slot<World>().Root();
}

Object& SceneRoot() {
  return Slot<World>().CurrentSceneRoot();
}

void SetActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& object : objects) {
    // Checked at each turn, as the hooks of one object may destroy a later one.
    if (object) object->SetActive(active);
  }
}

}  // namespace engine
