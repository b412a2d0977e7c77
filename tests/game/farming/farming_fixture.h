#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/core/events/events.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/farming/player/backpack.h"
#include "game/farming/player/navigate_object.h"
#include "game/farming/steps/farming_phase.h"
#include "game/publisher/game/events_analytics.h"
#include "support/house_fixture.h"
#include "support/remote_config.h"

namespace test {

/// A farmer with six slots in the backpack, farming switched on with interstitials, a tree that falls at the second
/// blow and 15 wood for every item stacked on a table.
class FarmingFixture : public HouseFixture {
 protected:
  static constexpr engine::Vec3 kFarAway{20, 0, 0};

  void OnLaunch() override {
    HouseFixture::OnLaunch();
    engine::Object::Create("Inventory").Add<game::InventoryManager>();
    ActivateRemoteConfig(R"({"farming_enable": true, "farming_inters": true,
                             "farming_settings": {"woodChopSpeed": 2, "woodAmount": 15}})");
    _sent.clear();
    engine::Object::Create("Analytics")
        .Add<game::EventsAnalytics>()
        .Sending.Add([this](const game::EventsAnalytics::DataBuffer& event) { _sent.push_back(event); });
    _farmer = engine::Object::Create("Farmer");
    _farmer->Add<engine::CharacterController>();
    _backpack = _farmer->Add<game::Backpack>();
    _backpack->_logPoints = _backpack->_boardPoints = Slots(*_farmer, 6);
  }

  static std::vector<engine::Ref<engine::Object>> Slots(engine::Object& parent, int count) {
    std::vector<engine::Ref<engine::Object>> slots;
    slots.reserve(count);
    for (int i = 0; i < count; ++i) slots.emplace_back(parent.AddChild("Slot"));
    return slots;
  }

  /// A running step whose zone is around the origin.
  template <class T>
  T& StartStep() {
    engine::Object& place = engine::Object::Create("Step");
    place.Add<engine::SphereCollider>(1.0F).AsTrigger();
    place.Add<game::NavigateObject>();
    T& step = place.Add<T>();
    step.Init([this] { ++_completions; });
    return step;
  }

  void StandAt(engine::Vec3 place, float seconds) {
    _farmer->SetPosition(place);
    StepSeconds(seconds);
  }

  /// How many steps have asked for an interstitial since the last call.
  auto TakeReports() { return std::ranges::count(TakeEvents(), game::events::kPreInitNextBuildPhase); }
  /// The analytics events of that name.
  std::vector<game::EventsAnalytics::DataBuffer> Sent(const std::string& key) const {
    std::vector<game::EventsAnalytics::DataBuffer> found;
    std::ranges::copy_if(_sent, std::back_inserter(found), [&](const auto& event) { return event.key == key; });
    return found;
  }

  engine::Ref<engine::Object> _farmer;
  engine::Ref<game::Backpack> _backpack;
  int _completions = 0;
  std::vector<std::string> _order;  ///< What the test has seen happen.
  std::vector<game::EventsAnalytics::DataBuffer> _sent;
};

}  // namespace test
