#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class EventData;
class Level;

/// The map's city switcher: previous and next, the city's name and its count of finished plots.
class LevelChangeManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Button> _previous;
  engine::Ref<engine::Button> _next;
  engine::Ref<engine::Label> _name;
  engine::Ref<engine::Label> _lands;

  void Next() { Turn(1); }
  void Prev() { Turn(-1); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Turn(int step);
  void CityChanged(const EventData& level);
  void SetActive();
  void SetInactive();
  engine::Task ChangeInteractable();
  engine::Task ChangeTexts();
  void ShowCity(const Level& city);
};

}  // namespace game
