/*
 * Keeps objects, captions and particles in step with conditions by polling them every frame
 * instead of listening for events. A small component holds a condition and an action and passes
 * the result of one to the other; the public helpers differ in the action they supply. The drag
 * words add a memory of recent touches on top.
 */
#include "scenes/house/watchers.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "scenes/ui/widgets.h"

namespace scenes {

using namespace engine;

namespace {

// Runs in the late update and applies the result every frame, changed or not, so actions must bear
// repetition.
class Watcher : public Component {
 public:
  Watcher(std::function<bool()> condition, std::function<void(bool)> apply)
      : _condition(std::move(condition)), _apply(std::move(apply)) {}

 private:
  void OnLateUpdate() override { _apply(_condition()); }

  std::function<bool()> _condition;
  std::function<void(bool)> _apply;
};

}  // namespace

void ShowWhile(Object& object, std::function<bool()> condition) {
  object.SetActive(false);
  // The watcher sits on the parent because an inactive object gets no updates and could not switch
  // itself back on. The object therefore needs a parent, and the condition rests while that parent
  // is inactive.
  object.Parent()->Add<Watcher>(std::move(condition), [shown = Ref(object)](bool holds) { shown->SetActive(holds); });
}

Object& AddCaptionWhile(Object& parent, std::string text, std::function<bool()> condition) {
  constexpr float kOverTheLevelNumber = 64 + theme::kGap;
  Object& area = AddSafeArea(AddCanvas(parent, "Caption", theme::kMapOrder));
  Object& caption = Pin(AddPill(area), anchor::kBottom, {0, kOverTheLevelNumber});
  AddText(caption, std::move(text));
  ShowWhile(caption, std::move(condition));
  return caption;
}

void IdleFinger::Follow(bool counts) {
  constexpr int kLongestTap = kFramesPerSecond / 4;
  constexpr float kFurthestTap = 40;  ///< In screen units.
  const InputState& input = Input();
  if (input.PointerPressed()) {
    heldFor = 0;
    pressedAt = input.PointerPosition();
    onTheScene = !input.PressTakenByWidget() && counts;
  }
  // Counted after the reset on a press and before the release is judged, so `heldFor` still has
  // the length of the press just ended.
  if (input.PointerHeld()) ++heldFor;
  liftedFor = input.PointerHeld() ? 0 : liftedFor + 1;
  if (input.PointerReleased()) {
    tappedInVain =
        onTheScene && heldFor <= kLongestTap && glm::distance(input.PointerPosition(), pressedAt) < kFurthestTap;
  }
}

Object& AddDragWords(Object& parent, std::string text, std::function<bool()> due) {
  constexpr int kLeftAlone = 2 * kFramesPerSecond;
  return AddCaptionWhile(parent, std::move(text), [due = std::move(due), finger = IdleFinger{}]() mutable {
    if (!due()) {
      // Forgets old taps and pauses, so the next time it is due starts afresh.
      finger = {};
      return false;
    }
    finger.Follow();
    return !Input().PointerHeld() && (finger.tappedInVain || finger.liftedFor > kLeftAlone);
  });
}

void PlayWhile(ParticleSystem& particles, std::function<bool()> condition) {
  particles.GetObject().Add<Watcher>(std::move(condition), [stream = Ref(particles)](bool holds) {
    if (!holds) {
      stream->Stop();
    } else if (!stream->IsPlaying()) {
      stream->Play();
    }
  });
}

ParticleSystem& AddParticles(Object& object, ParticleSettings settings) {
  auto& particles = object.Add<ParticleSystem>();
  particles._settings = std::move(settings);
  return particles;
}

}  // namespace scenes
