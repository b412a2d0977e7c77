#pragma once

#include "engine/scene/object_template.h"
#include "game/building/framework/build_phase_cursor.h"

namespace engine {
class MowingManager;
}

namespace game {

class AudioSourceComponent;

/// The lawn, mown with the joystick. A `MowingUI` beside it tells it when enough is cut.
class TileGrass : public BuildPhaseCursor {
 public:
  // Set by the scene.
  engine::Ref<AudioSourceComponent> _audioSource;  ///< The mower's engine.
  engine::Ref<engine::Object> _grassTransform;     ///< Sinks away at the end.
  float _delayActivatePointCuriosity = 0.8F;       ///< Seconds before the mower comes.
  engine::ObjectTemplate _prefGrass;               ///< This and the next four are for `Generate`.
  int _countgenerate = 0;
  engine::Ref<engine::Object> _pointAnchorRandom;
  engine::Vec3 _sizeGenerate = engine::kZero;
  float _randomScale = 0;
  bool _generateOnStart = false;  ///< This and the next two have no effect.
  float _timeGrow = 0;
  float _normPercentCompleteGrass = 0.97F;

  void Init(CompleteCallback callback) override;
  /// Puts the mower and the grass away and ends under the thumbs-up.
  void CallEndPhase();

  /// Authoring: strews tufts around the anchor.
  void Generate();
  int GeneratedCount() const { return _lastGrass; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  engine::Task BringCursor();
  engine::Task ClearAway();

  bool _vibrationAllowed = false;  ///< The joystick is held.
  bool _isInit = false;            ///< From the start until the grass has sunk.
  int _lastGrass = 0;
  engine::Routine _bringing;
  FocusWatch _focus;
};

/// Watches how much grass is left, and ends the `TileGrass` on its object once.
class MowingUI : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::MowingManager> mowingManager;
  float _grassEndValue = 5;

  float MowingProgress = 100;  ///< The grass still standing, in whole percent.

  /// The whole percent that counts as standing. A lawn without markers is mown.
  static float PercentStanding(int standing, int total, float marginError);

  void Init();

 private:
  void OnUpdate() override;

  engine::Ref<TileGrass> _tileGrass;
  bool _isFirstCall = false;  ///< The end has been called.
  bool _didInit = false;
};

}  // namespace game
