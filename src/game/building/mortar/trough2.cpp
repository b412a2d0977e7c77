/*
 * Turns the progress written by the three tools into motion on screen. Each frame eases the water
 * height, cement heap and bubbling toward their targets, hands the results to the shaders, and
 * then asks the base phase whether the work is complete.
 */
#include "game/building/mortar/trough2.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

constexpr float kEmptyHeight = 0.03F;
constexpr float kWaterRise = 0.37F;
constexpr float kFillRate = 10;

void Trough2::Boiling(float amp, float speed) {
  boilingAmp = amp;
  boilingAmpChangeSpeed = speed;
}

void Trough2::Boiling_Cement(float amp, float speed) {
  boilingAmp_Cement = amp;
  boilingAmpChangeSpeed_Cement = speed;
}

void Trough2::TrySaveComplete() {
  // The exchange returns the old flag, so the base class saves on the first call and later calls
  // do nothing.
  if (!std::exchange(_didSave, true)) BuildPhase::TrySaveComplete();
}

void Trough2::OnStart() {
  _selfCompleted = true;
  boilingAmp_Cement = 0;
}

void Trough2::OnUpdate() {
  // At progress 0.5 the target is 0.03 + 0.37 * 0.5 = 0.215. Once progress is exactly 1 the height
  // is left where it is.
  if (bucketProgress != 1) high = Lerp(high, kEmptyHeight + kWaterRise * bucketProgress, kFillRate * kFrameTime);
  if (cementProgress != 1) {
    Object& heap = cementHill->GetObject();
    heap.SetLocalScale(Lerp(heap.LocalScale(), Vec3(1, cementProgress, 1), kFillRate * kFrameTime));
  }
  if (mixerProgress != 1) time += kFrameTime;
  boilingAmpSmooth = Lerp(boilingAmpSmooth, boilingAmp, boilingAmpChangeSpeed * kFrameTime);
  boilingAmpSmooth_Cement = Lerp(boilingAmpSmooth_Cement, boilingAmp_Cement, boilingAmpChangeSpeed_Cement * kFrameTime);

  ShaderValues& globals = GlobalShaderValues();
  globals.SetFloat(kHigh, high);
  globals.SetFloat(kBoiling, boilingAmpSmooth);
  globals.SetFloat(kTime, time);
  cementHill->OwnMaterial().SetFloat(kBoilingCement, boilingAmpSmooth_Cement);

  CheckComplete();
}

}  // namespace game
