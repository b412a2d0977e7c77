#pragma once

#include "game/ui/panels/base_panel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

/// A few words with a close button.
class MessagePopup : public BasePanel {
 public:
  // Set by the scene.
  engine::Ref<engine::Label> _title;
  engine::Ref<engine::Label> _text;
  engine::Ref<engine::Button> _closeButton;

  /// Shows the stored motivation title and text.
  void SetTextValues();
  virtual void Close() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Praise after a house. The end-of-level flow waits until it is closed.
class MotivationPopup : public MessagePopup {
 public:
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Praise after the demolition, which ends when it is closed. It keeps the scene's texts.
class DemolitionHouseMotivationPopup : public MessagePopup {
 public:
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
