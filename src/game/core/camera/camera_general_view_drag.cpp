/*
 * Runs the camera of the city map. The camera follows one of several points that move with the
 * cursor object, so the pan limits are kept by pushing the cursor back. On creation the rig hands
 * itself to CameraManager, and dragging begins in OnStart. Zooms are routines held in _zoom, and
 * each is stopped before the next one starts.
 */
#include "game/core/camera/camera_general_view_drag.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/platform.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "game/building/cursor/custom_game_cursor.h"
#include "game/core/camera/camera_manager.h"
#include "game/core/events/event_manager.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/remote_config_game_value_parser.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kPlotKeys = "QWERASDF";

}  // namespace

void CameraGeneralViewDrag::OnCreate() {
  if (const auto cameras = CameraManager::Instance()) cameras->SetMapRig(*this);
}

void CameraGeneralViewDrag::OnUpdate() {
  if (Device().DeveloperToolsVisible()) ReadDeveloperKeys();
  KeepWithinLimits();
}

void CameraGeneralViewDrag::ReadDeveloperKeys() {
  for (std::size_t plot = 0; plot < kPlotKeys.size(); ++plot) {
    if (Input().KeyPressed(kPlotKeys[plot])) FocusLand(static_cast<int>(plot));
  }
  if (Input().KeyPressed('T')) _cursor->ResetPosition();
  if (Input().KeyPressed('Z')) ZoomIn();
  if (Input().KeyPressed('X')) ZoomOut();
}

void CameraGeneralViewDrag::KeepWithinLimits() {
  if (!_panLimits || !_camera->_follow) return;
  const Vec3 followed = _camera->_follow->Position();
  // Zero on an axis that is within the limits. With a maximum of 10 and the point at 12 the excess
  // is 2, and moving the cursor back by 2 brings the point to 10.
  const Vec3 excess = followed - glm::clamp(followed, _panLimits->min, _panLimits->max);
  if (excess != kZero) _cursor->GetObject().SetPosition(_cursor->GetObject().Position() - excess);
}

void CameraGeneralViewDrag::StartHandler() {
  _cursor->StartHandler();
  // The cursor is started either way; only the announcement depends on the remote setting.
  if (!RemoteConfigGameValueParser::MapEnabled()) return;
  EventManager::EmitEvent(events::kMapShown);
  EventsAnalytics::Instance()->MapShown();
}

void CameraGeneralViewDrag::FocusLand(int index) {
  if (index < 0 || index >= std::ssize(_camFollowTransforms)) return;
  _camera->_follow = _camFollowTransforms[static_cast<std::size_t>(index)];
  _cursor->ResetPosition();
}

void CameraGeneralViewDrag::ZoomIn() {
  // Dragging stays off until a zoom out has run to its end.
  _cursor->StopHandler();
  _zoom.Stop();
  _zoom = StartRoutine(Zoom(_zoomedInLensSettings));
}

void CameraGeneralViewDrag::ZoomOut() {
  _zoom.Stop();
  _zoom = StartRoutine(ZoomOutAndRelease());
}

void CameraGeneralViewDrag::SetInitPosition() {
  // A running zoom would overwrite the lens on its next frame. Stopping a zoom out also drops the
  // StartHandler call that would have followed it.
  _zoom.Stop();
  _camera->_lens = _zoomedOutLensSettings;
}

Task CameraGeneralViewDrag::Zoom(Lens target) {
  for (float time = 0; time < _zoomDuration; time += kFrameTime) {
    // Each step starts from the lens as it is now, so the steps compound: at a tenth of the
    // duration it covers a tenth of what is left, not of the whole way.
    _camera->_lens = Lerp(_camera->_lens, target, time / _zoomDuration);
    co_await NextFrame();
  }
}

Task CameraGeneralViewDrag::ZoomOutAndRelease() {
  co_await Zoom(_zoomedOutLensSettings);
  StartHandler();
}

}  // namespace game
