#pragma once

#include <optional>
#include <string_view>

#include "engine/render/shader_values.h"
#include "engine/render/texture.h"
#include "game/building/framework/build_phase_cursor.h"
#include "game/ui/choice/item_select.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
}  // namespace engine

namespace game {

class EventData;
class TriggerDetector;

/// The roof while it is painted. Needs a mesh renderer and a mesh collider with the same texture coordinates.
class PaintingCollision : public engine::Component {
 public:
  /// The stored form of the pending colour.
  using Colors = engine::Color;

  static constexpr std::string_view SelectedColor = BuildPhase::SelectedColor;

  // Set by the scene.
  engine::Ref<engine::Object> _pointMaxYZ;  ///< A tool ahead of it, along its forward axis, paints nothing.
  glm::ivec2 _sizeTexture{1, 1};
  int _scalingDraw = 0;  ///< The brush's radius in pixels.
  engine::Ref<TriggerDetector> _triggerDetector;

  /// None until a colour is picked or loaded.
  std::optional<Colors> PaintColor() const;
  /// Takes over the colour that was picked before a relaunch, which is then no longer stored.
  bool TryLoadColor();
  void PaintFullTexture(Colors color);
  /// Stores the paint colour for the plot, when there is one.
  void SaveColor() const;
  /// Turns the roof blue. A surface that has yet to start then removes itself.
  void ForceEnable();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnColorSelected(const EventData& item);
  void OnToolMoved(const EventData& payload);
  void OnPaintComplete();
  void MakeTexture();

  engine::Color _startColor;
  engine::Color _color;
  engine::TexturePtr _rendTexture;
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Ref<engine::MeshCollider> _collider;
  bool _didForceEnable = false;
  bool _colorSelected = false;
};

/// Has the player pick a colour and roll it over the roof, until the sensors below report it covered.
class PainterRoof : public BuildPhaseCursor {
 public:
  // Set by the scene.
  DataSelect _dataColors;

  void Init(CompleteCallback callback) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<PaintingCollision> _targetCollision;
};

/// Gives a finished roof its plot's colour as it wakes. Needs a `Land` above and a renderer with a main texture.
class ColorPainter : public engine::Component {
 public:
  static constexpr auto MainTex = engine::kMainTexture;

 private:
  void OnCreate() override;
};

}  // namespace game
