#pragma once

#include <vector>

#include "engine/render/material.h"
#include "game/building/framework/build_phase_cursor.h"

namespace game {

class FenceComposite;

/// The fence: it ends when every composite below it stands, and at once when there is none.
class FenceManager : public BuildPhaseCursor {
 public:
  // Set by the scene.
  engine::MaterialPtr _shadowMaterial;

  void Init(CompleteCallback callback) override;
  void SetTutor(engine::Ref<Tutor> tutor) override { _selectedTutor = tutor; }
  bool Complete();

  /// Authoring: makes every piece's ghost anew.
  void CreateShadow();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Task Poll();
  void OnCompositeComplete();
  void End(bool restartCursor);

  std::vector<engine::Ref<FenceComposite>> _fences;
  engine::Ref<Tutor> _selectedTutor;
  FocusWatch _focus;
  bool _didEventEndPhase = false;
};

}  // namespace game
