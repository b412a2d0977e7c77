/*
 * Drives a real camera from the virtual camera that ranks highest. Each update picks the shot,
 * lets it track, and shows its view or a blend toward it. The last view shown is kept, because it
 * is where the next blend starts.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera.h"
#include "engine/camera/framing.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/enabled_list.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

class BrainUpdates : public FrameSystem {
  void OnCameras() override {
    for (const Ref<CameraBrain>& brain : EnabledList<CameraBrain>::Members()) {
      if (brain->_updateMode == CameraBrain::UpdateMode::kSmart) brain->ManualUpdate();
    }
  }
};

}  // namespace

void CameraBrain::ManualUpdate() {
  const Ref<VirtualCamera> highest = VirtualCamera::Highest(_active);
  // With no shot to follow the camera stays put; _shown is kept, so the next shot blends from
  // there.
  if (!highest) {
    _active = nullptr;
    _blendFrom.reset();
    return;
  }
  if (highest != _active) SwitchTo(highest);
  _active->Track();

  _blendElapsed += kFrameTime;
  // Checked before the division below, so a blend time of 0 cuts at once.
  if (_blendElapsed >= _blendTime) _blendFrom.reset();
  const Viewpoint wanted = _active->View();
  Show(_blendFrom ? Lerp(*_blendFrom, wanted, Eased(Ease::kInOutSine, _blendElapsed / _blendTime)) : wanted);
}

void CameraBrain::Cut() {
  _active = nullptr;
  // With nothing shown, SwitchTo finds no view to blend from.
  _shown.reset();
  _blendFrom.reset();
}

void CameraBrain::OnEnable() {
  Slot<BrainUpdates>();
  EnabledList<CameraBrain>::Join(*this);
  Cut();
}

void CameraBrain::OnDisable() {
  EnabledList<CameraBrain>::Leave(*this);
}

void CameraBrain::SwitchTo(Ref<VirtualCamera> next) {
  _active = next;
  _active->Snap();
  // A switch in the middle of a blend starts from the blended view on screen, so the picture does
  // not jump.
  _blendFrom = _shown;
  _blendElapsed = 0;
}

Rect FreeAreaOfShownShot() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraBrain> brain = camera ? camera->GetObject().Find<CameraBrain>() : nullptr;
  const Ref<VirtualCamera> shot = brain ? brain->ActiveVirtualCamera() : nullptr;
  return Slot<FreeScreen>().Area(shot ? shot->_clearOf : Cover::kAll);
}

void CameraBrain::Show(const Viewpoint& view) {
  _shown = view;
  GetObject().SetPose(view.position, view.rotation);
  GetObject().Get<Camera>()._lens = view.lens;
}

}  // namespace engine
