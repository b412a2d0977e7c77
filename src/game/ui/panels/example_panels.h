#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "game/ui/panels/panel.h"

/// The least that a panel, and a button that opens one, can be.
namespace game::UIExample {

enum class EnumExample : std::uint8_t { A, B, C, D, E, F, G, H };

class PanelExample : public engine::Component, public IPanel {
 public:
  // Set by the scene.
  EnumExample _id = EnumExample::A;

  int Id() const override { return static_cast<int>(_id); }
  engine::Task Show() override;
  engine::Task Hide() override;
  engine::Object& PanelObject() const override { return GetObject(); }
};

class DestroyablePanelExample : public PanelExample, public IDestroyable {
 public:
  void Destroy() override {}
};

class OpenPanelButton : public engine::Component {
 public:
  // Set by the scene.
  EnumExample _id = EnumExample::A;

  void OpenPanel() const;
};

}  // namespace game::UIExample
