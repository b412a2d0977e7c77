#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/render/mesh_builder.h"

namespace scenes {

using ModelRecipe = std::function<void(engine::MeshBuilder&)>;

/// The model called `name`. `recipe` runs the first time that a launch asks for it, and may ask for other models.
engine::MeshPtr CachedModel(const std::string& name, const ModelRecipe& recipe);
/// The same for one of a model's several looks.
engine::MeshPtr CachedModel(const std::string& name, int look, const ModelRecipe& recipe);

/// The entry of `choices` for a look; looks beyond the last start again from the first.
template <typename T, std::size_t Count>
const T& Pick(const T (&choices)[Count], int look) {
  return choices[static_cast<std::size_t>(look) % Count];
}

}  // namespace scenes
