#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/shader_values.h"

namespace engine {

/// How a surface covers what lies behind it, in drawing order. Only opaque surfaces cast shadows.
enum class Blending : std::uint8_t {
  kOpaque,
  kTransparent,  ///< By its alpha, from back to front.
  kGhost,        ///< By its alpha, but only the nearest of all ghosts shows, so that their insides stay hidden.
};

/// The look of a surface. Changing a shared material changes every object that uses it.
struct Material : ShaderValues {
  std::string shader = "lit";  ///< Names a surface in content/shaders/surfaces/; see the README there.
  Color color;                 ///< Multiplies the vertex colours.
  Blending blending = Blending::kOpaque;
  bool isDoubleSided = false;

  TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }
};

using MaterialPtr = std::shared_ptr<Material>;

/// The white lit material that all vertex-coloured models of this launch share.
const MaterialPtr& DefaultMaterial();

/// Each call makes a new material; keep and share it, so that its objects are drawn together.
MaterialPtr MakeMaterial(std::string shader, Color color = {}, Blending blending = Blending::kOpaque);
MaterialPtr LitMaterial(Color color = {});
/// Takes no light and no shadow: markers and glowing things. Transparent when the colour is.
MaterialPtr UnlitMaterial(Color color = {});
/// A see-through shape in one colour with a bright rim, the mesh's colours only shade it. An alpha of 0.6 looks right.
MaterialPtr GhostMaterial(Color color);
/// Mirrors the sky, with streaks of light. An alpha of 0.5 looks right; at 1 it is opaque.
MaterialPtr GlassMaterial(Color color);
/// Ripples and glitters. Transparent when the colour is.
MaterialPtr WaterMaterial(Color color);

}  // namespace engine
