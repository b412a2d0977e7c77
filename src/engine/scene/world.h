#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// The frame loop's side of the objects: their roots, the update lists and deferred destruction.
class World {
 public:
  World();

  Object& Root() { return *_root; }
  Object& KeptRoot() { return *_kept; }
  Object& CurrentSceneRoot() { return *_scene; }
  /// Never active: what stands here can be looked at but does not wake.
  Object& PrototypeRoot() { return *_prototypes; }
  /// Destroys the current scene and gives the next one's root, switched off.
  Object& ReplaceScene(std::string name);

  /// Puts a component that has become live on the lists of the hooks it uses.
  void Enlist(Component& component);
  void StartComponents();
  void Run(Component::Tick tick);

  void Doom(Object& object) { _doomed.emplace_back(object); }
  void DestroyDoomed();
  void Bury(std::unique_ptr<Entity> destroyed) { _buried.push_back(std::move(destroyed)); }
  void FreeDestroyed() { _buried.clear(); }
  /// Frees everything without calling a hook.
  void Clear();

 private:
  std::unique_ptr<Object> _root;
  std::unique_ptr<Object> _prototypes;
  Ref<Object> _kept;
  Ref<Object> _scene;
  std::vector<Ref<Component>> _unstarted;
  std::array<std::vector<Ref<Component>>, 3> _ticking;  ///< By tick, in the order of enabling.
  std::vector<Ref<Object>> _doomed;
  std::vector<std::unique_ptr<Entity>> _buried;
};

}  // namespace engine
