#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that is seen while it is enabled and its object is active, and costs nothing otherwise.
class Drawable : public Component {
 public:
  /// Adds what it looks like now.
  virtual void AddTo(DrawList& list) const = 0;

  /// Adds everything that can be seen in this launch.
  static void AddAllTo(DrawList& list);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t _place = 0;  ///< In the list of shown drawables, while enabled.
};

}  // namespace engine
