/*
 * Tilts a bucket over a trough while `isPlay` is set and swings it back while it is not. `angl` is
 * the present tilt and `anglOld` the furthest one reached by the last pause; only tilting on from
 * there pours and adds progress. Completion sets `isCompleate`, after which `Work` leaves the tilt
 * alone.
 */
#include "game/building/mortar/bucket.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/building/hints/tutor.h"
#include "game/building/mortar/trough2.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/events/event_manager.h"
#include "game/core/events/events.h"

namespace game {

using namespace engine;

constexpr ShaderProperty kLevelHeight{"_High"};
constexpr float kFullTilt = 82;
constexpr float kIdleTiltSpeed = 150;
constexpr float kLevelDrop = 0.48F;
constexpr float kBubbling = 0.7F;
constexpr float kFadeOutTime = 0.35F;
constexpr float kRightingTime = 1;
constexpr Vec3 kExit{2, 0.5F, 0};
constexpr float kExitDelay = 0.5F;
constexpr float kExitTime = 1.5F;

void Bucket::Work() {
  if (!isCompleate && HoldsTrough()) {
    if (isPlay) {
      Pour();
    } else {
      angl = std::max(angl - kIdleTiltSpeed * kFrameTime, 0.0F);
    }
    Pose();
  }
  // The shader takes a world height, so it is refreshed even when the tilt stands still, as the
  // bucket itself may move.
  ShowLevel();
}

void Bucket::Pour() {
  AnnounceProgress();
  if (angl > anglOld && !steamFX->IsPlaying()) {
    steamFX->Play();
    trough2->Boiling(kBubbling, Trough2::kBoilingRate);
  }
  if (angl >= kFullTilt) {
    Complete();
  } else if (angl < anglOld) {
    // The way back to the earlier tilt goes at the idle speed and adds no progress. Beyond it the
    // full tilt takes `duration`: with 4, that is 82 / 4 = 20.5 degrees per unit of time.
    angl += kIdleTiltSpeed * kFrameTime;
  } else {
    angl += kFullTilt / duration * kFrameTime;
    KeepSounding(*_audioSource, SoundEvents::WATER_FLOATING);
    VibroEmiter::Vibrate(TypeVibroConfig::EASY);
    SetProgress(Clamp01(angl / kFullTilt));
  }
}

void Bucket::SetProgress(float share) {
  progress = share;
  EventManager::EmitEvent(events::kChangeProgressWater, progress);
  trough2->bucketProgress = progress;
}

void Bucket::Complete() {
  isCompleate = true;
  // Catching up with an earlier tilt can overshoot the full one, and the mixer waits for exactly 1.
  if (progress < 1) SetProgress(1);
  innerBucket->SetEnabled(false);
  StopStream();
  EventManager::EmitEvent(events::kWaterFull);
  EndPhase(this, true);
}

void Bucket::OnPourPaused() {
  // A pause can come while the tilt is still catching up: paused at 40 and then at 25, the mark
  // stays at 40.
  anglOld = std::max(anglOld, angl);
  StopStream();
}

void Bucket::StopStream() {
  steamFX->Stop();
  _audioSource->StopSound(kFadeOutTime);
  trough2->Boiling(0, Trough2::kBoilingRate);
}

void Bucket::Depart() {
  _tutorTapAndHold->GetObject().SetActive(false);
  RotateTo(*p1, kNoRotation, kRightingTime, Space::kLocal).SetEase(Ease::kInOutQuad);
  FlyOff(*p1, kExit, kExitDelay, kExitTime).OnComplete(*this, &Bucket::Hide);
}

void Bucket::Pose() {
  p1->SetLocalRotation(AngleAxis(angl, kForward));
  // Cancels the tilt of `p1`, so the surface stays level.
  level->Parent()->SetLocalRotation(glm::inverse(p1->LocalRotation()));
  blend = Clamp01(angl / kFullTilt);
  const float atRest = -kLevelDrop * anglOld / kFullTilt;
  // After a pause at 41 and a swing back to 0 the weight is 1 - 41 / 82 = 0.5, midway between the
  // rest level of -0.24 and the curve's value at 0.
  level->SetLocalPosition(kUp * Lerp(atRest, emmiterHigh.Evaluate(blend), 1 - (anglOld - angl) / kFullTilt));
}

void Bucket::ShowLevel() {
  innerBucket->OwnMaterial().SetFloat(kLevelHeight, level->Position().y);
}

}  // namespace game
