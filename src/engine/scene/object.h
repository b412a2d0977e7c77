#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a search below an object enters children that are switched off. The object itself is always searched.
enum class Search : std::uint8_t { kActiveOnly, kIncludeInactive };

/// A thing in the world: a name, a pose, children and components. Its parent owns it.
class Object : public Entity {
 public:
  Object(const Object&) = delete;

  /// A new active object at the top of the current scene.
  static Object& Create(std::string name);
  Object& AddChild(std::string name, Vec3 localPosition = kZero);
  /// A copy of this object, its components and its children under `parent`, with the same local pose. It is switched
  /// off, so that it can be placed and wired before it wakes. Components that cannot be copied are left out.
  Object& Clone(Object& parent) const;
  /// At the end of the frame.
  void Destroy();
  /// At once. The memory stays until the end of the frame, so a component may destroy its own object.
  void DestroyNow();
  /// Moves this object out of its scene, so that it survives scene changes.
  void KeepAcrossScenes();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  /// The hooks that this causes have run when it returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  /// Switched on, and so is everything above it.
  bool IsActive() const { return _active; }

  // Hierarchy. The parent of a scene's top objects is the scene's root.
  Ref<Object> Parent() const { return _parent; }
  /// Becomes the last child of `parent`, keeping its pose in the world.
  void SetParent(Object& parent);
  /// Becomes the last child of `parent`, keeping its local pose.
  void SetParentKeepingLocalPose(Object& parent);
  /// True for the object itself too.
  bool IsInside(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  std::vector<Ref<Object>> Children() const;
  /// The first object of that name below this one, active or not.
  Ref<Object> FindChild(std::string_view name) const;

  // Components. `T` may be an interface. Searches are depth-first.
  /// On an active object the component wakes at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>) {
      static_cast<Component&>(added)._copy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Find() const {
    return RefTo<T>(FirstHere(&Is<T>));
  }
  /// Throws when there is none.
  template <class T>
  T& Get() const {
    return *Find<T>();
  }
  /// Searches this object and then those above it, active or not.
  template <class T>
  Ref<T> FindInParents() const {
    return RefTo<T>(FirstAbove(&Is<T>));
  }
  template <class T>
  Ref<T> FindInChildren(Search search = Search::kActiveOnly) const {
    return RefTo<T>(FirstBelow(&Is<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Search search = Search::kActiveOnly) const {
    std::vector<Component*> matches;
    CollectBelow(&Is<T>, search, matches);
    std::vector<Ref<T>> found;
    found.reserve(matches.size());
    for (Component* match : matches) found.push_back(RefTo<T>(match));
    return found;
  }
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(static_cast<std::size_t>(index)); }

  // Pose, relative to the parent.
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  // Pose, in the world.
  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  /// Exact unless a rotated object stands under an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point);
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  /// An axis whose scale is zero gives zero.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Changes whenever the pose in the world may have.
  std::uint32_t PoseVersion() const;

 private:
  friend class Component;
  friend class World;
  using Matcher = bool (*)(const Component&);

  explicit Object(std::string name) : _name(std::move(name)) {}

  template <class T>
  static bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
  }
  template <class T>
  static Ref<T> RefTo(Component* component) {
    return Ref<Component>(component).As<T>();
  }
  Component* FirstHere(Matcher matches) const;
  Component* FirstAbove(Matcher matches) const;
  Component* FirstBelow(Matcher matches, Search search) const;
  void CollectBelow(Matcher matches, Search search, std::vector<Component*>& found) const;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(const Component& component);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> LeaveParent();
  std::unique_ptr<Object> Copy() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void RetireTree();
  void MarkMoved();
  void RefreshPose() const;

  std::string _name;
  std::string _tag;
  int _layer = 0;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _active = false;
  bool _dying = false;
  std::uint32_t _activityChanges = 0;

  Vec3 _localPosition = kZero;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  mutable Mat4 _worldMatrix{1};
  mutable Quat _worldRotation = kNoRotation;
  mutable std::uint32_t _poseVersion = 0;
  mutable bool _moved = true;
};

/// The root above the current scene and the objects kept across scenes: `WorldRoot().FindInChildren<T>()` searches all.
Object& WorldRoot();
/// The parent of the current scene's top objects.
Object& SceneRoot();

/// Switches every object of a list on or off, skipping the dead.
void SetActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace engine
