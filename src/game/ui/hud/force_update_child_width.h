#pragma once

#include "engine/scene/component.h"

namespace engine {
class LayoutGroup;
class Widget;
}  // namespace engine

namespace game {

/// Keeps its widget as wide as the inside of the nearest column that holds it.
class ForceUpdateChildWidth : public engine::Component {
 public:
  void UpdateWidth();

 private:
  void OnEnable() override { UpdateWidth(); }
  void OnLateUpdate() override { UpdateWidth(); }

  bool FindReferences();

  engine::Ref<engine::Widget> _rectTransform;
  engine::Ref<engine::Widget> _parentRectTransform;
  engine::Ref<engine::LayoutGroup> verticalLayoutGroup;
};

}  // namespace game
