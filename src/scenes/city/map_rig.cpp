#include "scenes/city/map_rig.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/core/camera/camera_general_view_drag.h"
#include "scenes/city/scenery.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

/// From the middle of the plot in view.
constexpr Vec3 kCameraOffset{14, 26, -34};
constexpr Vec3 kAimOffset{0, 2, 0};
constexpr float kStreetFieldOfView = 45;
constexpr float kHouseFieldOfView = 26;
constexpr float kNearClip = 2;
constexpr float kZoomTime = 0.7F;
constexpr float kFollowDamping = 0.09F;
/// How far the view may be dragged past the first and last plot, and off the line of the plots.
constexpr Vec3 kPanMargin{5, 0, 5};

/// Moves the map's cursor against the finger and as fast, so that the street stays under it in a window of any shape.
class DragSpeed : public Component {
  void OnUpdate() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float fieldOfView = glm::radians(camera->View().lens.fieldOfView);
    const float heightInView = 2 * glm::length(kCameraOffset) * std::tan(fieldOfView / 2);
    GetObject().Get<CustomGameCursor>()._sence = -heightInView / kScreenHeight / (kPhysicsStep * kFramesPerSecond);
  }
};

}  // namespace

void AddMapRig(Object& root) {
  Object& object = root.AddChild("Map rig");
  auto& rig = object.Add<CameraGeneralViewDrag>();
  const Bounds limits{PlotCentre(0) - kPanMargin, PlotCentre(kPlotsPerCity - 1) + kPanMargin};
  rig._panLimits = limits;
  rig._zoomedOutLensSettings = {.fieldOfView = kStreetFieldOfView, .nearClip = kNearClip};
  rig._zoomedInLensSettings = {.fieldOfView = kHouseFieldOfView, .nearClip = kNearClip};
  rig._zoomDuration = kZoomTime;

  Object& cursor = object.AddChild("Cursor");
  rig._cursor = cursor.Add<CustomGameCursor>();
  cursor.Add<DragSpeed>();
  // The camera's offset from here is the point that it looks at.
  rig._cursor->_startPosition = kCameraOffset;
  rig._cursor->_anchorBoundsMouseController = object.AddChild("Middle of the street", limits.Center());
  rig._cursor->_boundsMouseController = limits.Size() / 2.0F;
  for (int plot = 0; plot < kPlotsPerCity; ++plot) {
    rig._camFollowTransforms.emplace_back(cursor.AddChild("Follow point", PlotCentre(plot)));
  }

  Object& camera = object.AddChild("Map camera", kCameraOffset);
  camera.LookAt(kAimOffset);
  rig._camera = camera.Add<VirtualCamera>();
  rig._camera->_follow = rig._camFollowTransforms.front();
  rig._camera->_followOffset = kCameraOffset;
  rig._camera->_followDamping = kFollowDamping;
}

}  // namespace scenes
