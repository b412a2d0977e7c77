/*
 * Writes a small tilt and lift over the object's local pose each frame, both scaled by the
 * intensity, so at 0 the object rests at its parent's pose.
 */
#include "game/building/mortar/floating.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"

namespace game {

using namespace engine;

constexpr float kFullCycle = 6.28F;
constexpr float kPace = 3;
constexpr float kSway = 1.5F;
constexpr float kBob = 0.02F;

void Floating::OnStart() {
  // The random start keeps several tools from bobbing in step.
  t = Random().Range(0, kFullCycle);
}

void Floating::OnUpdate() {
  t += kPace * kFrameTime;
  const float strength = Clamp01(intensity);
  GetObject().SetLocalRotation(FromEuler(Vec3(std::cos(t), 0, std::sin(t)) * (kSway * strength)));
  GetObject().SetLocalPosition(kUp * (kBob * std::sin(t + kPi / 3) * strength));
}

}  // namespace game
