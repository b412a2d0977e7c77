/*
 * Paints textures by pointer and shows the stored palette texture. While the pointer is held,
 * PainterTextureMouse turns the raycast hit into a texture coordinate and hands it to PaintDisc,
 * which colours pixels of a texture made in OnStart. PalitraManager sets its texture once at start
 * and again whenever the stored index changes.
 */
#include "game/building/roof/texture_painting.h"

#include <memory>

#include "engine/core/input.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/settings/saves.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kMarkRed{1, 0, 0};

glm::ivec2 PixelAt(const Texture& texture, Vec2 at) {
  return {at * Vec2(texture.Width(), texture.Height())};
}

}  // namespace

void PaintDisc(Texture& texture, Vec2 at, int radius, Color color) {
  const glm::ivec2 middle = PixelAt(texture, at);
  for (int y = -radius; y < radius; ++y) {
    for (int x = -radius; x < radius; ++x) {
      // The strict comparison leaves out pixels exactly at the radius: radius 1 colours the middle
      // pixel alone, and radius 0 colours nothing.
      if (x * x + y * y < radius * radius) texture.SetPixel(middle.x + x, middle.y + y, color);
    }
  }
  texture.Apply();
}

void PalitraManager::OnStart() {
  ShowStoredTexture();
  Saves::SelectPalitraTexture().OnChanged.Add(*this, &PalitraManager::ShowStoredTexture);
}

void PalitraManager::ShowStoredTexture() {
  if (_textures.empty()) return;
  const auto count = std::ssize(_textures);
  // The second remainder brings negative values into range: with 3 textures, 4 gives 1 and -1
  // gives 2.
  const auto index = (Saves::SelectPalitraTexture().Value() % count + count) % count;
  _obstacleMaterial->SetMainTexture(_textures[static_cast<std::size_t>(index)]);
}

void PainterTextureMouse::OnStart() {
  _renderer = GetObject().Get<MeshRenderer>();
  _collider = GetObject().Get<MeshCollider>();
  _exten = _renderer->WorldBounds();
  _rendTexture = std::make_shared<Texture>(_sizeTexture.x, _sizeTexture.y);
  _renderer->OwnMaterial().SetMainTexture(_rendTexture);
}

void PainterTextureMouse::OnUpdate() {
  if (!Input().PointerHeld()) return;
  if (const auto at = PointedAt()) {
    _lastMaxUV = *at;
    PaintDisc(*_rendTexture, *at, _scalingDraw, _color);
  }
}

void PainterTextureMouse::SetPixel() {
  if (const auto at = PointedAt()) {
    const glm::ivec2 pixel = PixelAt(*_rendTexture, *at);
    _rendTexture->SetPixel(pixel.x, pixel.y, kMarkRed);
  }
}

std::optional<Vec2> PainterTextureMouse::PointedAt() const {
  const auto hit = RaycastPointer();
  // A pointer over nothing, or over another collider, yields no coordinate, so nothing is painted.
  if (!hit || hit->collider != Ref<Collider>(_collider)) return std::nullopt;
  return hit->textureCoord;
}

}  // namespace game
