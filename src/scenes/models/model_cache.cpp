/*
 * Keeps built meshes by name in one shared map, so a recipe runs only when its name has no mesh,
 * and drops unused ones when Assets signals it.
 */
#include "scenes/models/model_cache.h"

#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/scene/assets.h"

namespace scenes {

using namespace engine;

namespace {

struct ModelCache : Entity {
  ModelCache() { Slot<Assets>().DropUnused.Add(*this, &ModelCache::DropUnused); }

  void DropUnused() {
    // A count of 1 means that only this map still holds the mesh.
    std::erase_if(models, [](const auto& entry) { return entry.second.use_count() <= 1; });
  }

  std::unordered_map<std::string, MeshPtr> models;
};

}  // namespace

MeshPtr CachedModel(const std::string& name, const ModelRecipe& recipe) {
  // A recipe may add entries through nested calls; references into an unordered_map survive the
  // rehashing.
  MeshPtr& model = Slot<ModelCache>().models[name];
  if (!model) {
    MeshBuilder builder;
    recipe(builder);
    model = builder.Build(name);
  }
  return model;
}

MeshPtr CachedModel(const std::string& name, int look, const ModelRecipe& recipe) {
  return CachedModel(name + " " + std::to_string(look), recipe);
}

}  // namespace scenes
