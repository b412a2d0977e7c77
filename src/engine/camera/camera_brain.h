#pragma once

#include <cstdint>
#include <optional>

#include "engine/camera/lens.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

class VirtualCamera;

/// Gives the `Camera` on its object the view of the virtual camera with the highest priority, and glides from one to
/// the next. The first shot after it is enabled is a cut.
class CameraBrain : public Component {
 public:
  enum class UpdateMode : std::uint8_t {
    kSmart,   ///< Follows every frame.
    kManual,  ///< The view stands still, but for `ManualUpdate`.
  };

  // Set by the scene.
  UpdateMode _updateMode = UpdateMode::kSmart;
  float _blendTime = 1.2F;  ///< Seconds.

  /// Does one frame's following.
  void ManualUpdate();
  /// The next update goes straight to its shot, without a blend.
  void Cut();

  Ref<VirtualCamera> ActiveVirtualCamera() const { return _active; }
  bool IsBlending() const { return _blendFrom.has_value(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTo(Ref<VirtualCamera> next);
  void Show(const Viewpoint& view);

  Ref<VirtualCamera> _active;
  std::optional<Viewpoint> _shown;
  std::optional<Viewpoint> _blendFrom;  ///< A still, so that it does not matter what becomes of the old camera.
  float _blendElapsed = 0;
};

/// The part of the screen, in logical units, that the interface leaves to the work of the shot that the main camera
/// shows: what points the player at that work, such as a marker over it, belongs there too.
Rect FreeAreaOfShownShot();

}  // namespace engine
