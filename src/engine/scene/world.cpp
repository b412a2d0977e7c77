/*
 * Owns the object trees and drives the hooks that belong to a frame. Components enter the lists
 * through Enlist when they become live; StartComponents and Run skip those that are no longer
 * live, and Run drops idle ones after its pass. Destroyed objects and components wait until
 * FreeDestroyed, so a hook can outlast its own component.
 */
#include "engine/scene/world.h"

#include <utility>

namespace engine {

World::World() : _root(new Object("World")), _prototypes(new Object("Prototypes")) {
  // Set by hand, because SpreadActivity treats an object without a parent as inactive. The
  // prototypes' root lacks this, so nothing below it wakes.
  _root->_active = true;
  _kept = _root->AddChild("Kept");
  _scene = _root->AddChild("Scene");
}

Object& World::ReplaceScene(std::string name) {
  // The new root takes over before the old scene is destroyed, so an object that an OnDestroy hook
  // creates lands in the new scene.
  const Ref<Object> old = std::exchange(_scene, _root->AddChild(std::move(name)));
  _scene->SetActive(false);
  old->DestroyNow();
  return *_scene;
}

void World::Enlist(Component& component) {
  using Tick = Component::Tick;
  if (!component._started) _unstarted.emplace_back(component);
  for (const Tick tick : {Tick::kFixedUpdate, Tick::kUpdate, Tick::kLateUpdate}) {
    // The listed bit keeps a component that is switched off and on within a frame from being
    // updated twice.
    if (((component._idleTicks | component._listedTicks) & Component::Bit(tick)) != 0) continue;
    component._listedTicks |= Component::Bit(tick);
    _ticking.at(static_cast<std::size_t>(tick)).emplace_back(component);
  }
}

void World::StartComponents() {
  while (!_unstarted.empty()) {
    // Each round works on a list of its own, since OnStart may enable more components; those start
    // in the next round. One that is not live is dropped and enlisted again when enabled.
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      if (component && component->_live && !std::exchange(component->_started, true)) {
        component->Call(&Component::OnStart);
      }
    }
  }
}

void World::Run(Component::Tick tick) {
  constexpr std::array kHooks{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
  const auto index = static_cast<std::size_t>(tick);
  std::vector<Ref<Component>>& list = _ticking.at(index);
  // By index: a hook may enable more components.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    // A component enabled during this pass may be on the list already, but waits until it has
    // started.
    if (component != nullptr && component->_live && component->_started) component->Call(kHooks.at(index));
  }
  std::erase_if(list, [bit = Component::Bit(tick)](const Ref<Component>& component) {
    if (!component) return true;
    if (component->_live && (component->_idleTicks & bit) == 0) return false;
    // Without this, Enlist would take the component for listed and never add it again.
    component->_listedTicks &= ~bit;
    return true;
  });
}

void World::DestroyDoomed() {
  // Destroying may doom further objects, so this repeats until none are left.
  while (!_doomed.empty()) {
    for (const Ref<Object>& object : std::exchange(_doomed, {})) {
      if (object) object->DestroyNow();
    }
  }
}

void World::Clear() {
  for (const auto& root : {_root.get(), _prototypes.get()}) root->RetireTree();
  FreeDestroyed();
  _root.reset();
  // The world cannot be used after this, as nothing makes new roots.
  _prototypes.reset();
}

}  // namespace engine
