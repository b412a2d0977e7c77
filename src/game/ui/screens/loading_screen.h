#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

namespace game {

/// What is shown while a house loads.
class LoadingScreen : public engine::Component {
 public:
  static constexpr int NormalSortingLevel = 0;

  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _loadingDots;
  engine::Ref<engine::Object> _container;
  engine::Ref<engine::Canvas> _root;
  float _amplitude = 30;  ///< How high the dots hop, in canvas units.

  void StartLoading();
  void FinishLoading();
  void LandLoadStart();
  void LandLoadEnd();

  /// During a load, sets the dots hopping for good.
  void Loading();
  void UnloadLoadingScene();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool _isLoading = false;
  bool _dotsHop = false;
};

}  // namespace game
