#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class EventData;

/// A tool that says where the tool progress bar belongs.
class IPointProgressBar {
 public:
  virtual ~IPointProgressBar() = default;

  virtual engine::Ref<engine::Object> PointProgressBar() const = 0;
};

/// The bar of the mortar tools: shown from the start of a tool's progress until that reaches 1.
class ProgressBar : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Image> _fill;
  std::vector<engine::Color> _gradient;   ///< Evenly spaced from no progress to all of it.
  engine::Ref<engine::Object> _maskFill;  ///< Scaled to cover the part that is not filled.
  bool _simpleValue = false;              ///< Uses the fill's amount in place of the mask and the gradient.
  bool _placeOnObject = false;            ///< Goes to the tool that starts it.

  /// The payload is an `IPointProgressBar` or nothing.
  void OnStartProgress(const EventData& tool);
  /// The payload is a float from 0 to 1.
  void OnChangeProgress(const EventData& progress);
  void Restart();
  void Redraw(float normValue);
  /// Moves the bar to where the main camera sees `point`, or as near as it is in the part of the screen that the
  /// interface leaves to the work.
  void CalculatePointPlaceOnScreenUI(const engine::Object& point);

 private:
  void OnCreate() override;
  void OnStart() override;

  bool _wasRestarted = false;
};

}  // namespace game
