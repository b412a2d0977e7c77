#include "scenes/city/map_rig.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/framing.h"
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

/// From the middle of the plot in view: the way that the camera looks.
constexpr Vec3 kCameraOffset{14, 26, -34};
constexpr Vec3 kAimOffset{0, 2, 0};
/// Around the plot in view, what the street's view shows whole: the plot, its neighbours' houses on either side, and
/// the road before it.
constexpr Bounds kStreetInView{{-kPlotSpacing - kPlotWidth / 4, 0, -kPlotDepth / 2 - 4},
                               {kPlotSpacing + kPlotWidth / 4, 7, kPlotDepth / 2}};
/// On a screen held upright, the plot in view all but fills the width and its neighbours only peek in at the sides, or
/// the plot would be too small to make out its house.
constexpr float kUprightReach = kPlotWidth / 2 + 1.5F;
constexpr float kUprightAspect = 3.0F / 4;
constexpr float kWideAspect = 16.0F / 9;

/// What the street's view shows whole on a screen `aspect` times as wide as high.
Bounds StreetInView(float aspect) {
  const float share = Clamp01((aspect - kUprightAspect) / (kWideAspect - kUprightAspect));
  const float reach = Lerp(kUprightReach, kStreetInView.max.x, share);
  return {{-reach, kStreetInView.min.y, kStreetInView.min.z}, {reach, kStreetInView.max.y, kStreetInView.max.z}};
}
constexpr float kStreetFieldOfView = 45;
constexpr float kHouseFieldOfView = 26;
constexpr float kNearClip = 2;
constexpr float kZoomTime = 0.7F;
constexpr float kFollowDamping = 0.09F;
/// How far the view may be dragged past the first and last plot, and off the line of the plots.
constexpr Vec3 kPanMargin{5, 0, 5};

/// Moves the map's cursor against the finger and as fast, so that the street stays under it in a window of any shape.
class DragSpeed : public Component {
 public:
  // Set by the scene.
  Ref<VirtualCamera> _camera;

 private:
  void OnUpdate() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float fieldOfView = glm::radians(camera->View().lens.fieldOfView);
    const float distance = glm::length(_camera->_followOffset);
    const float heightInView = 2 * distance * std::tan(fieldOfView / 2);
    GetObject().Get<CustomGameCursor>()._sence = -heightInView / kScreenHeight / (kPhysicsStep * kFramesPerSecond);
  }
};

/// Keeps the camera as far from the plot in view as it takes to show the street around it whole, on a screen of any
/// shape. It measures with the street's lens, so that zooming in on a house still comes closer.
class StreetFraming : public Component {
 public:
  // Set by the scene.
  Ref<VirtualCamera> _camera;

 private:
  void OnLateUpdate() override {
    const float aspect = Runtime::Current().ScreenAspect();
    const AnglesOfView angles = AnglesFor(kStreetFieldOfView, aspect);
    _camera->_followOffset =
        FramingEye(StreetInView(aspect), _camera->GetObject().Rotation(), angles, Slot<FreeScreen>().Shares());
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
  auto& dragSpeed = cursor.Add<DragSpeed>();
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
  object.Add<StreetFraming>()._camera = rig._camera;
  dragSpeed._camera = rig._camera;
}

}  // namespace scenes
