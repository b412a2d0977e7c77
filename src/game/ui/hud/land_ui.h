#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// A plot's widget on the city map, with the buttons that look at a finished house and come back. Without the map it
/// hides itself.
class LandUI : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _container;
  engine::Ref<engine::Button> _buttonView;
  engine::Ref<engine::Button> _buttonBack;
  engine::Ref<engine::Button> _buttonBuild;  ///< Optional; the scene binds it to the plot.

  engine::Signal<> OnClickView;
  engine::Signal<> OnClickBack;

  void SetInteractible(bool interactible);
  /// The build button shows when `isBuild` and the view button when not, the back button when `isBack`.
  void SetActive(bool active, bool isBuild, bool isBack);
  /// Both buttons show unless `isBuild`.
  void SetState(bool isBuild);
  void ClickView() { OnClickView(); }
  void ClickBack() { OnClickBack(); }

 private:
  void OnCreate() override;
};

}  // namespace game
