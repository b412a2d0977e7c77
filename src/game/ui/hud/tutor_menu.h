#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class EventData;
class Tutor;
class TutorFinger;
struct TutorData;

/// The overlay that shows what the hints ask for over the bus: a gesture's panel, or a finger at a place in the scene.
class TutorMenu : public engine::Component {
 public:
  enum Panel : std::uint8_t { kPlain, kFingers, kTapAndHold, kDrag, kPanelCount };

  // Set by the scene. The finger views are found among this object's children.
  std::array<engine::Ref<engine::Object>, kPanelCount> _container;

  /// The payload of both is a `TutorData` or nothing.
  void ShowTutor(const EventData& payload);
  void HideTutor(const EventData& payload);
  void ResetState();
  void ResetFingers();
  /// Whether an enabled overlay acts out a gesture now, with a finger or on one of its panels: a hand in the scene
  /// beside it would ask for the same move twice.
  static bool ShowsAHand();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static Panel PanelFor(const TutorData* data);
  void ShowFinger(const TutorData& data);
  void HideFinger(const TutorData& data);
  void HidePartOfMulty(const TutorData& data);
  void HideOldest();

  std::vector<engine::Ref<TutorFinger>> _fingerAnimator;
  std::deque<Panel> _activeContainer;  ///< Oldest first.
  std::map<engine::Ref<Tutor>, engine::Ref<TutorFinger>> _dicActiveFingerAnimation;
};

}  // namespace game
