/*
 * Keeps shader values in an unsorted list with one entry for each property, searched from the
 * front by name.
 */
#include "engine/render/shader_values.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {
namespace {

// `Slot` is chosen by type alone, so the global values have a type of their own.
struct GlobalValues : ShaderValues {};

}  // namespace

float ShaderValues::GetFloat(ShaderProperty property) const {
  return ValueOrZero<float>(Find(property));
}

Vec4 ShaderValues::GetVector(ShaderProperty property) const {
  return ValueOrZero<Vec4>(Find(property));
}

TexturePtr ShaderValues::GetTexture(ShaderProperty property) const {
  return ValueOrZero<TexturePtr>(Find(property));
}

// The pointer holds only until the next new property, which may move the list.
const ShaderValues::Value* ShaderValues::Find(ShaderProperty property) const {
  const auto entry = std::ranges::find(_values, property, &Entry::first);
  return entry != _values.end() ? &entry->second : nullptr;
}

// A new value may be of another type; the getter for the old type then returns zero.
void ShaderValues::Set(ShaderProperty property, Value value) {
  if (const auto entry = std::ranges::find(_values, property, &Entry::first); entry != _values.end()) {
    entry->second = std::move(value);
  } else {
    _values.emplace_back(property, std::move(value));
  }
}

ShaderValues& GlobalShaderValues() {
  return Slot<GlobalValues>();
}

}  // namespace engine
