/*
 * Makes the materials; the shader's name and the blending tell the kinds apart.
 */
#include "engine/render/material.h"

#include <utility>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct SharedWhite {
  MaterialPtr material = LitMaterial();
};

MaterialPtr BlendedByAlpha(std::string shader, Color color) {
  // An alpha of 0.99 is transparent and 1 is opaque. This is settled once: a later change of the
  // colour leaves the blending as it is.
  return MakeMaterial(std::move(shader), color, color.a < 1 ? Blending::kTransparent : Blending::kOpaque);
}

}  // namespace

const MaterialPtr& DefaultMaterial() {
  return Slot<SharedWhite>().material;
}

MaterialPtr MakeMaterial(std::string shader, Color color, Blending blending) {
  // The empty braces stand for the ShaderValues base, and isDoubleSided keeps its default.
  return std::make_shared<Material>(Material{{}, std::move(shader), color, blending});
}

MaterialPtr LitMaterial(Color color) {
  return BlendedByAlpha("lit", color);
}

MaterialPtr UnlitMaterial(Color color) {
  return BlendedByAlpha("unlit", color);
}

MaterialPtr GhostMaterial(Color color) {
  return MakeMaterial("ghost", color, Blending::kGhost);
}

MaterialPtr GlassMaterial(Color color) {
  return BlendedByAlpha("glass", color);
}

MaterialPtr WaterMaterial(Color color) {
  return BlendedByAlpha("water", color);
}

}  // namespace engine
