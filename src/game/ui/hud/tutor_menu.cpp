/*
 * Answers show and hide events while the overlay is enabled. Each show request queues a panel, and
 * a finger request also claims an idle finger, recorded under its sender so that the same sender
 * can release it. A hide request closes the oldest panel, releases one finger or resets
 * everything, depending on its payload.
 */
#include "game/ui/hud/tutor_menu.h"

#include <algorithm>

#include "engine/scene/enabled_list.h"
#include "engine/scene/object.h"
#include "game/building/hints/tutor_finger.h"
#include "game/core/events/event_manager.h"

namespace game {

using namespace engine;

void TutorMenu::OnCreate() {
  _fingerAnimator = GetObject().FindAllInChildren<TutorFinger>(Search::kIncludeInactive);
}

void TutorMenu::OnEnable() {
  EnabledList<TutorMenu>::Join(*this);
  ResetState();
  EventManager::StartListening(events::kShowTutorUi, *this, &TutorMenu::ShowTutor);
  EventManager::StartListening(events::kHideTutorUi, *this, &TutorMenu::HideTutor);
}

void TutorMenu::OnDisable() {
  EventManager::StopListening(*this);
  EnabledList<TutorMenu>::Leave(*this);
}

bool TutorMenu::ShowsAHand() {
  return std::ranges::any_of(EnabledList<TutorMenu>::Members(), [](const Ref<TutorMenu>& menu) {
    if (!menu->GetObject().IsActive()) return false;
    return std::ranges::any_of(menu->_activeContainer, [&menu](Panel panel) {
      // The finger panel may be on with no finger claimed, so it counts only while one is.
      return menu->_container[panel]->IsActive() && (panel != kFingers || !menu->_dicActiveFingerAnimation.empty());
    });
  });
}

void TutorMenu::ResetState() {
  _dicActiveFingerAnimation.clear();
  ResetFingers();
  for (const Ref<Object>& panel : _container) panel->SetActive(false);
  _activeContainer.clear();
}

void TutorMenu::ResetFingers() {
  for (const Ref<TutorFinger>& finger : _fingerAnimator) finger->GetObject().SetActive(false);
}

void TutorMenu::ShowTutor(const EventData& payload) {
  const auto* data = payload.Value<TutorData>();
  const Panel panel = PanelFor(data);
  // PanelFor answers kPlain for a missing payload, so `data` is not null here.
  if (panel == kFingers) ShowFinger(*data);
  _activeContainer.push_back(panel);
  for (const Panel queued : _activeContainer) _container[queued]->SetActive(true);
}

void TutorMenu::HideTutor(const EventData& payload) {
  if (_activeContainer.empty()) return;
  const auto* data = payload.Value<TutorData>();
  if (data == nullptr) {
    HideOldest();
    return;
  }
  if (data->typeMenu != TutorData::TypeTutorMenu::INFINITY_) {
    HideOldest();
  } else if (data->multyTutor) {
    HidePartOfMulty(*data);
  } else {
    HideFinger(*data);
  }
  // Releasing a finger leaves its panel queued; this closes it once the last finger is gone. It
  // also means that, with no finger out, one hide request with a payload clears two queued gesture
  // panels together.
  if (_dicActiveFingerAnimation.empty() && !_activeContainer.empty()) ResetState();
}

TutorMenu::Panel TutorMenu::PanelFor(const TutorData* data) {
  if (data == nullptr) return kPlain;
  if (data->typeMenu == TutorData::TypeTutorMenu::TAP_AND_HOLD) return kTapAndHold;
  if (data->typeMenu == TutorData::TypeTutorMenu::DRAG_LR) return kDrag;
  return data->multyTutor && data->isInfinityTutor ? kPlain : kFingers;
}

void TutorMenu::ShowFinger(const TutorData& data) {
  // Frees the sender's earlier finger first, so a sender holds at most one and that finger can be
  // picked again.
  HideFinger(data);
  const auto idle = std::ranges::find_if(
      _fingerAnimator, [](const Ref<TutorFinger>& finger) { return !finger->GetObject().IsActiveSelf(); });
  if (idle == _fingerAnimator.end()) return;
  (*idle)->RunAnimation(data);
  (*idle)->GetObject().SetActive(true);
  _dicActiveFingerAnimation[data.sender] = *idle;
}

void TutorMenu::HideFinger(const TutorData& data) {
  // An unknown sender yields an empty node, and nothing happens.
  if (const auto entry = _dicActiveFingerAnimation.extract(data.sender)) entry.mapped()->GetObject().SetActive(false);
}

void TutorMenu::HidePartOfMulty(const TutorData& data) {
  if (data.isInfinityTutor) {
    // The panel stays queued, so while fingers hold off the reset the next ShowTutor switches it
    // on again.
    _container[kPlain]->SetActive(false);
  } else {
    ResetState();
  }
}

void TutorMenu::HideOldest() {
  // The queue must not be empty; HideTutor checks that before calling.
  _container[_activeContainer.front()]->SetActive(false);
  _activeContainer.pop_front();
}

}  // namespace game
