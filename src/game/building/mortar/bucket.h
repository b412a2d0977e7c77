#pragma once

#include "engine/path/curve.h"
#include "game/building/mortar/mortar_tool.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

/// Tilts and pours the water. It ends its phase when it is empty, and holds the trough until the pointer lifts.
class Bucket : public PouringTool {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> p1;  ///< Tilts about its forward axis.
  engine::Ref<engine::ParticleSystem> steamFX;
  engine::Ref<engine::Object> level;              ///< The water's surface, on a child of `p1` that is kept level.
  engine::Ref<engine::MeshRenderer> innerBucket;  ///< Shows water up to the height of `level`.
  engine::Curve emmiterHigh;                      ///< The height of the lip, by the share of the full tilt.

 private:
  void OnStart() override { ShowLevel(); }
  void Work() override;
  void OnPourPaused() override;
  void Depart() override;

  void Pour();
  void SetProgress(float share);
  void Complete();
  void StopStream();
  void Pose();
  void ShowLevel();

  float angl = 0;
  float anglOld = 0;  ///< The steepest tilt of earlier pours: nothing runs out below it.
  float blend = 0;
};

}  // namespace game
