#pragma once

#include "engine/scene/object.h"

namespace game {

/// A hint that stands in the scene: its first child, shown after a wait.
class BaseTutor : public engine::Component {
 public:
  // Set by the scene.
  bool _disableOnTouch = false;
  float _timeToShow = 2;
  bool _showOnce = true;
  bool _activateOnStart = false;

  /// Starts the wait anew.
  virtual void ActivateListening();
  /// Calls off the wait and hides the hint.
  virtual void DiactivateListening();
  virtual void OnComplete() { DiactivateListening(); }
  virtual void OnUnComplete();

 protected:
  void OnStart() override;
  void OnUpdate() override;

  virtual engine::Task DelayShow();
  virtual void Show() { SetShown(true); }
  virtual void Hide() { SetShown(false); }
  virtual void ClearCoroutine() { _cor.Stop(); }

 private:
  void SetShown(bool shown);

  engine::Ref<engine::Object> _container;
  engine::Routine _cor;
};

/// Shows whenever the player has not touched the screen for a while and no popup is open.
class TutorInputWait : public BaseTutor {
 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  bool _block = false;
};

/// Asks the overlay for its plain caption whenever the player has not touched the screen for a while.
class TutorUITrigger : public engine::Component {
 public:
  // Set by the scene.
  float _timeout = 3;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void RestartTimeout();

  engine::Routine _cor;
  bool _armed = false;  ///< Waiting or showing.
};

/// Turns its back on the camera, which is how a flat sign reads the right way round.
class LookAtCameraReverce : public engine::Component {
 private:
  void OnUpdate() override;
};

}  // namespace game
