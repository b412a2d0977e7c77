#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class PuttiKnifeJobBricks;
class SolutionPiece;
class WallStage;

/// The steps of laying a brick, in order.
enum class TypeStateBrick : std::int32_t { DISABLE, UI, SOLUTION, SMEAR, BRICK_FLY, BRICK_PUTT, BRICK_COMPLETE };

constexpr TypeStateBrick StepAfter(TypeStateBrick step) {
  return static_cast<TypeStateBrick>(static_cast<int>(step) + 1);
}

/// One place in a wall. A touch of the trowel takes it a step further, but never ahead of the rest of its line.
class Brick : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::MeshRenderer> _render;  ///< On the first child, which stands straight above the brick's origin.
  engine::Ref<engine::Object> _ui;            ///< The marker.
  engine::Ref<SolutionPiece> _solution;
  engine::Ref<engine::Collider> _collider;
  bool _isPlacedManually = false;  ///< It may be laid by hand.

  /// After every change of step, for the scene's effects.
  engine::Signal<TypeStateBrick> StateChanged;

  TypeStateBrick CurrentState() const { return _currentState; }
  bool IsPlacedManually() const { return _isPlacedManually; }

  /// Binds it to its wall and hides all of it.
  void Init(WallStage& wall);
  void SetState(TypeStateBrick state);
  /// Takes the next step and reports it to the wall.
  void NextStage();
  static void Vibrate();

  // Authoring.
  void GeneratePlaneHideRender() const { Model().SetEnabled(false); }
  void EnableRender() const { Model().SetEnabled(true); }
  /// Hands the model to the parent and destroys the rest at once.
  void PullMeshRenderer() const;

  /// The first renderer below the brick, shown or not.
  engine::MeshRenderer& Model() const;

  void OnTriggerStay(engine::Collider& other) override;

 private:
  struct Shown {
    bool model = false;
    bool collider = false;
    bool marker = false;
  };

  void OnCreate() override;
  void Show(Shown shown) const;
  void HideAll() const;
  void Fly();
  void Straighten() const;

  TypeStateBrick _currentState = TypeStateBrick::DISABLE;
  engine::Ref<WallStage> _wall;
  engine::Ref<PuttiKnifeJobBricks> _knife;
  engine::Ref<engine::AudioSource> _audioSource;
};

using Bricks = std::vector<engine::Ref<Brick>>;

/// Sorts bricks into lines, bottom first, by the thousandth of a unit in which their height lies.
std::vector<Bricks> FiltrationBricks(const Bricks& bricks);
/// Keeps their places in the world.
void SetParentOf(const Bricks& bricks, engine::Object& parent);

/// When it starts, makes each object of the scene that is both tagged and named "Brick" a little lighter or darker.
class RandBricksColor : public engine::Component {
 public:
  static constexpr std::string_view kBrick = "Brick";

 private:
  void OnStart() override;
};

}  // namespace game
