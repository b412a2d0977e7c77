#pragma once

#include <optional>
#include <vector>

#include "engine/camera/lens.h"
#include "engine/scene/object.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CustomGameCursor;

/// The city map's camera rig. The camera follows one plot's point, and dragging moves the cursor that carries them all.
class CameraGeneralViewDrag : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<CustomGameCursor> _cursor;
  engine::Ref<engine::VirtualCamera> _camera;
  std::vector<engine::Ref<engine::Object>> _camFollowTransforms;  ///< By plot index.
  engine::Lens _zoomedInLensSettings;
  engine::Lens _zoomedOutLensSettings;
  float _zoomDuration = 1;
  /// Holds the followed point. The cursor's own area only stops a drag a step after the camera has left it.
  std::optional<engine::Bounds> _panLimits;

  engine::Ref<engine::VirtualCamera> Camera() const { return _camera; }
  engine::Ref<CustomGameCursor> Cursor() const { return _cursor; }

  /// Lets the player drag, and announces the map.
  void StartHandler();
  /// An index without a follow point is ignored.
  void FocusLand(int index);
  void ZoomIn();
  void ZoomOut();
  /// Zooms out at once.
  void SetInitPosition();

 private:
  void OnCreate() override;
  void OnStart() override { StartHandler(); }
  void OnUpdate() override;

  void ReadDeveloperKeys();
  void KeepWithinLimits();
  engine::Task Zoom(engine::Lens target);
  engine::Task ZoomOutAndRelease();

  engine::Routine _zoom;
};

}  // namespace game
