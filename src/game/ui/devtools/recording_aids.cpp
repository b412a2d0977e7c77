/*
 * Polls input on each update to hide or show widgets and to move and tint a pointer mark. Neither
 * component keeps a state of its own.
 */
#include "game/ui/devtools/recording_aids.h"

#include "engine/camera/camera.h"
#include "engine/core/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/widget.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kAtRest = Color::Hex(0xFFEB04);
constexpr Color kHeld = Color::Hex(0xFF0000);

}  // namespace

void UIAlfaToggle::OnUpdate() {
  if (!Input().KeyPressed('H')) return;
  for (const Ref<Widget>& group : _canvasGroup) {
    // Each widget flips by its own alpha: 0.5 goes to 0, then comes back as 1.
    if (group) group->_alpha = group->_alpha > 0 ? 0 : 1;
  }
}

void MousPointRender::OnUpdate() {
  GetObject().Get<MeshRenderer>()._tint = Input().PointerHeld() ? kHeld : kAtRest;
  const Ref<Camera> camera = Camera::Main();
  // The tint is set before this return, so a release restores the resting colour while the mark
  // stays where it was.
  if (!Input().PointerHeld() || !camera) return;
  GetObject().SetPosition(camera->ScreenPointToRay(Input().PointerPosition()).origin);
  GetObject().LookAt(camera->GetObject().Position());
}

}  // namespace game
