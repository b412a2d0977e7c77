#pragma once

#include <string_view>

#include "game/ui/panels/panel_ids.h"

namespace game {

class WindowNameDictionary {
 public:
  /// The ad placement that a panel stands for; empty for a panel that is none.
  static constexpr std::string_view GetName(int key) {
    switch (key) {
      case panels::kSelectMenu: return "select_menu";
      case panels::kMoneyLack: return "no_money";
      default: return "";
    }
  }
};

}  // namespace game
