#pragma once

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

/// Names a uniform of a surface shader: `static constexpr ShaderProperty kHigh{"High"};`.
struct ShaderProperty {
  std::string_view name;

  bool operator==(const ShaderProperty&) const = default;
};

/// The texture that multiplies a surface's colour.
inline constexpr ShaderProperty kMainTexture{"_MainTex"};
/// Above 0, draws a line around the mesh; its width is this share of the screen's height.
inline constexpr ShaderProperty kOutlineExtrusion{"_OutlineExtrusion"};
/// Lightens (above 0) or darkens one object by this share, without a draw call of its own.
inline constexpr ShaderProperty kRandomShade{"_Rand"};

/// Values for a shader's uniforms. An object's own win over its material's, and those over the global ones. What
/// nobody has set is zero, or a white texture.
class ShaderValues {
 public:
  using Value = std::variant<float, Vec4, TexturePtr>;

  void SetFloat(ShaderProperty property, float value) { Set(property, value); }
  void SetVector(ShaderProperty property, Vec4 value) { Set(property, value); }
  void SetTexture(ShaderProperty property, TexturePtr value) { Set(property, std::move(value)); }

  float GetFloat(ShaderProperty property) const;
  Vec4 GetVector(ShaderProperty property) const;
  /// Null when there is none.
  TexturePtr GetTexture(ShaderProperty property) const;

  /// Null when the property has not been set.
  const Value* Find(ShaderProperty property) const;
  int Count() const { return static_cast<int>(_values.size()); }

 private:
  using Entry = std::pair<ShaderProperty, Value>;

  void Set(ShaderProperty property, Value value);

  std::vector<Entry> _values;
};

/// Zero, or no texture, when the value is missing or of another type.
template <class T>
T ValueOrZero(const ShaderValues::Value* value) {
  const T* typed = std::get_if<T>(value);
  return typed != nullptr ? *typed : T{};
}

/// The values that every shader of this launch sees.
ShaderValues& GlobalShaderValues();

}  // namespace engine
