#pragma once

#include <string>
#include <typeinfo>

#include "platform/log.h"
#include "engine/core/failure.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace game {

/// Where a class keeps its `Instance` for this launch. Dead until something is stored in it.
template <class T>
engine::Ref<T>& InstanceSlot() {
  return engine::Slot<engine::Ref<T>>();
}

/// First one wins: it becomes the `Instance` and is kept across scenes. A later one destroys its object at once and
/// answers false.
template <class T>
bool BecomeInstanceOrGo(T& component) {
  if (InstanceSlot<T>()) {
    component.GetObject().DestroyNow();
    return false;
  }
  InstanceSlot<T>() = component;
  component.GetObject().KeepAcrossScenes();
  return true;
}

/// A component of which a scene has one, found or created on first use.
template <class T>
class Singleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = InstanceSlot<T>();
    if (instance) return instance;
    const std::string name = engine::ShortTypeName(typeid(T));
    const auto found = engine::WorldRoot().FindAllInChildren<T>();
    if (found.size() > 1) platform::LogError("There is more than one " + name + " in the scene.");
    instance = found.empty() ? engine::Ref<T>(engine::Object::Create(name).Add<T>()) : found.front();
    return instance;
  }
};

/// A service kept for the whole run. The first one created wins; a later one destroys its object at the frame's end.
template <class T>
class SingletonPersistent : public engine::Component {
 public:
  /// None before the first one is created.
  static engine::Ref<T> Instance() { return InstanceSlot<T>(); }

 protected:
  /// An override calls this first.
  void OnCreate() override {
    if (Instance()) {
      GetObject().Destroy();
      return;
    }
    InstanceSlot<T>() = static_cast<T&>(*this);
    GetObject().KeepAcrossScenes();
  }
};

}  // namespace game
