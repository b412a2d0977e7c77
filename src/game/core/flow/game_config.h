/*
 * Holds scene-set values that the rest of the game reads through a persistent singleton. The
 * fields are public for the scene to fill, and the accessors add no checks or defaults of their
 * own. Lists and materials are returned by reference, so a caller that keeps one sees later
 * changes to the field.
 */
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object_template.h"
#include "game/core/util/singleton.h"

namespace engine {
// Declared only, since just references to it are kept here.
class VirtualCamera;
}

namespace game {

/// The designer's settings, kept for the whole run.
class GameConfig : public SingletonPersistent<GameConfig> {
 public:
  // Set by the scene.
  float _maxTimeBuildinglevel = 0;  ///< Seconds.
  std::vector<int> _fakeProgressSave;
  // When false, `GameManager::LoadLevel` creates no city by itself.
  bool _generateLevelOnStart = true;
  bool _enableTutor = true;
  std::vector<engine::ObjectTemplate> _prefLevels;
  std::vector<engine::ObjectTemplate> _prefObjectsSaver;  ///< Every look that a plot can store, by its unique name.
  std::vector<engine::Ref<engine::VirtualCamera>> _camers;
  engine::MaterialPtr _transparentInteriorBlue;
  engine::MaterialPtr _transparentInteriorGreen;
  engine::MaterialPtr _transparentHouseBlue;
  engine::MaterialPtr _transparentHouseGreen;
  int _maxCapacityBackpack = 0;

  float MAXTimeBuildinglevel() const { return _maxTimeBuildinglevel; }
  // Unlike the other accessors, returns a mutable reference: an edit by a caller changes the
  // shared list.
  std::vector<int>& FakeProgressSave() { return _fakeProgressSave; }
  bool GenerateLevelOnStart() const { return _generateLevelOnStart; }
  bool EnableTutor() const { return _enableTutor; }
  const std::vector<engine::ObjectTemplate>& PrefLevels() const { return _prefLevels; }
  const std::vector<engine::ObjectTemplate>& PrefObjectsSaver() const { return _prefObjectsSaver; }
  const std::vector<engine::Ref<engine::VirtualCamera>>& Camers() const { return _camers; }
  const engine::MaterialPtr& TransparentInteriorBlue() const { return _transparentInteriorBlue; }
  const engine::MaterialPtr& TransparentInteriorGreen() const { return _transparentInteriorGreen; }
  const engine::MaterialPtr& TransparentHouseBlue() const { return _transparentHouseBlue; }
  const engine::MaterialPtr& TransparentHouseGreen() const { return _transparentHouseGreen; }
};

}  // namespace game
