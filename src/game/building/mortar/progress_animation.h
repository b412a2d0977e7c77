#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class EventData;

enum class TypeComponentSolution : std::uint8_t { WATER, CEMENT, SOLUTION };

/// One ingredient in a trough: it first spreads out and then rises, as that ingredient's progress events say.
class ProgressAnimation : public engine::Component {
 public:
  // Set by the scene.
  TypeComponentSolution _type = TypeComponentSolution::WATER;

  void Reset() { Show(0); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnChangeProgress(const EventData& data);
  void Show(float progress);

  float _progress = 0;
};

/// A trough that starts empty.
class Trough : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<ProgressAnimation>> _progressAnimations;

 private:
  void OnStart() override;
};

}  // namespace game
