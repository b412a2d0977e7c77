#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/building/cursor/mechanic_providers.h"
#include "game/building/framework/build_phase_cursor.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class ObjectTranslate;
class TutorPointConrolled;
class WallStage;

/// Starts the animation of a knife that dips into the mortar.
inline constexpr std::string_view kTakeSolutionTrigger = "TakeSolution";

/// A wall's trowel: it fetches mortar from the trough on a tap, goes to the wall and is steered along it, always
/// showing what its next touch will do. It never ends as a phase; it goes away when its wall does.
class PuttiKnifeJobBricks : public BuildPhaseCursor {
 public:
  enum class TypeBuildingState : std::int32_t { SOLUTION, SMEAR, BRICK, BRICK_ALLIGN };

  // Set by the scene. The animator is on the same object.
  bool _enableScaleAnimations = false;                    ///< It rests while one look shrinks and the next grows.
  std::vector<engine::Ref<engine::Object>> _renderState;  ///< One for each `TypeBuildingState`.
  engine::Ref<engine::Collider> _collider;                ///< On the same object.
  engine::Ref<ObjectTranslate> _toTrough;
  engine::Ref<ObjectTranslate> _toWall;
  engine::Ref<TutorPointConrolled> _forGetSolution;
  engine::Ref<Tutor> _startWall;

  bool HaveSolution() const { return _haveSolution; }

  void Init(CompleteCallback callback) override;
  void OnTouchDown() override;
  /// Called by the animation once the mortar is on the blade.
  void TakedSolution();
  /// Taps the brick that is being straightened.
  void PlayTookAnimation();
  /// Puts both hints away for good.
  void DeactivateTutor();
  void SetTutorStartWall(engine::Ref<Tutor> tutor) { _startWall = tutor; }
  void FromZeroScale(engine::Callback<> callback) const;
  void ToZeroScale(engine::Callback<> callback, float seconds) const;
  void ParentEndPhase(BuildPhase& parent);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCompleteUI() { UpdateRenderState(TypeBuildingState::SOLUTION); }
  void OnCompleteSolutionAll() { UpdateRenderState(TypeBuildingState::SMEAR); }
  void OnCompleteSmearAll() { UpdateRenderState(TypeBuildingState::BRICK); }
  void OnCompleteBrickPuttAll() { UpdateRenderState(TypeBuildingState::BRICK_ALLIGN); }
  void OnCompleteBrickAlignedAll() { UpdateRenderState(TypeBuildingState::SOLUTION); }
  void DisableControl() { _controlDisabled = true; }
  void EnableControl() { _controlDisabled = false; }

  void OnAtTrough();
  void OnAtWall();
  /// None when the scene gave no object for the current look.
  engine::Ref<engine::Object> Look() const;
  /// The look on show, which is the current one's unless the scene gave none for it.
  engine::Ref<engine::Object> ShownLook() const;
  void UpdateRenderState(TypeBuildingState next);
  engine::Task SwapLooks(engine::Ref<engine::Object> previous, engine::Ref<engine::Object> following);
  engine::Task Tap(engine::Ref<engine::Object> look);

  engine::Ref<WallStage> _wall;
  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::Object> _shownLook;
  TypeBuildingState _buildingState = TypeBuildingState::SOLUTION;
  engine::Vec3 _startPosition = engine::kZero;
  bool _isPlayTookAnimation = false;
  bool _haveSolution = false;
  bool _didInit = false;
  bool _controlDisabled = false;
  bool _isAtWall = false;  ///< Only there may the cursor move it.
};

/// Hands the trowel on this object the hint that suits the `CursorMechanicsProvider` beside it.
class CursorTutorProvider : public TutorProvider {
 private:
  void OnCreate() override;
};

}  // namespace game
