/*
 * Launches the small cities with the real game interface on top and gives derived tests the
 * helpers to open panels, tap buttons by their text and look at what is shown. The launch runs a
 * few frames before it begins to record bus events, so the record starts empty after each launch.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/ads/applovion_manager.h"
#include "game/core/events/event_manager.h"
#include "game/ui/panels/ui.h"
#include "scenes/ui/game_ui.h"
#include "scenes/ui/widgets.h"
#include "support/city_fixture.h"

namespace test {

/// The small cities under the game's real panels.
class PanelsFixture : public CityFixture {
 protected:
  void OnLaunch() override {
    CityFixture::OnLaunch();
    engine::Object::Create("Ads").Add<game::ApplovionManager>();
    Step(5);
    _heard.clear();
    // Names are copied into strings, because a view is valid only as long as the text it points
    // to.
    game::EventManager::Instance().Emitting.Add([this](std::string_view name) { _heard.emplace_back(name); });
  }
  void AddUi(engine::Object& root) override { scenes::AddGameUi(root); }

  template <class T>
  static T& The() {
    // Finds inactive objects too, so a closed popup can be reached. The result is dereferenced
    // unchecked: the object must exist.
    return *engine::WorldRoot().FindInChildren<T>(engine::Search::kIncludeInactive);
  }
  static int TopPanel() { return game::UI::Instance()->CurrentPanelId(); }
  void Open(int panel) {
    game::UI::Instance()->OpenWithOptionalEvents(panel);
    // A panel opens in a later frame, so callers can inspect it right after this returns.
    Step(2);
  }

  /// Taps the button that shows this text.
  void TapOn(std::string_view text) {
    for (const auto& label : engine::WorldRoot().FindAllInChildren<engine::Label>()) {
      const auto button = label->GetObject().FindInParents<engine::Button>();
      // A label may repeat a button's text without belonging to a button, so such labels are
      // passed over. Hidden labels are not searched.
      if (label->_text != text || !button) continue;
      Click(*button);
      Step(3);
      return;
    }
    ADD_FAILURE() << "No button says " << text;
  }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto& label : engine::WorldRoot().FindAllInChildren<engine::Label>()) texts.push_back(label->_text);
    return texts;
  }
  int TimesHeard(std::string_view event) const { return static_cast<int>(std::ranges::count(_heard, event)); }

  std::vector<std::string> _heard;  ///< The bus events since the launch settled.
};

}  // namespace test
