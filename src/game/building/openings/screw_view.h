#pragma once

#include "engine/core/signal.h"
#include "engine/render/shader_values.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// One bolt of a window. It turns half round about x and sinks toward its parent's -x, for as long as it is played.
class ScrewView : public engine::Component {
 public:
  static constexpr engine::ShaderProperty OutlineExtrusion = engine::kOutlineExtrusion;
  static constexpr float kTravel = 0.1F;

  // Set by the scene.
  float _defaultDuration = 0.8F;

  engine::Signal<ScrewView&> OnInteracted;  ///< It is fully in.
  bool IsInteractable = false;
  bool IsAnimate = false;

  /// Highlights it and makes it ready to turn. A duration of 0 or less means the default.
  void Init(float duration);
  void PlayAnimation();
  void PauseAnimation();
  void TurnOnHighlight();
  void TurnOffHighlight();
  void SetUninteractable();

 private:
  float _currentDuration = 0;
  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Tween _rotationTween;
  engine::Tween _movingTween;
};

}  // namespace game
