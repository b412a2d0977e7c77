#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

/// The brush: colours a disc of `radius` pixels around a texture coordinate and applies the texture.
void PaintDisc(engine::Texture& texture, engine::Vec2 at, int radius, engine::Color color);

/// Keeps a material's main texture at the stored entry of a palette. An empty palette changes nothing.
class PalitraManager : public engine::Component {
 public:
  // Set by the scene.
  engine::MaterialPtr _obstacleMaterial;
  std::vector<engine::TexturePtr> _textures;

 private:
  void OnStart() override;
  void ShowStoredTexture();
};

/// Lets the held pointer paint the mesh on its object. Needs a mesh renderer and a mesh collider.
class PainterTextureMouse : public engine::Component {
 public:
  // Set by the scene.
  glm::ivec2 _sizeTexture{1, 1};
  int _scalingDraw = 0;  ///< The brush's radius in pixels.
  engine::Color _color;

  /// Makes the one pixel under the pointer red, without applying the texture.
  void SetPixel();

 private:
  void OnStart() override;
  void OnUpdate() override;
  std::optional<engine::Vec2> PointedAt() const;

  engine::TexturePtr _rendTexture;
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Ref<engine::MeshCollider> _collider;
  engine::Vec2 _lastMaxUV{0, 0};
  engine::Bounds _exten;
};

/// Marks a point of a pointer painter.
class PointMousePainter : public engine::Component {};

}  // namespace game
