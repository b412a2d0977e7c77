#pragma once

#include <string_view>
#include <vector>

#include "game/building/utilities/tool_skins.h"
#include "scenes/house/phase_rig.h"

namespace scenes {

/// The stored phase that offers a tool's second skin. `family` is that of the two `skins`. A spare one is played only
/// where the remote level structure lists it.
void AddToolChoice(HouseSite& site, game::TypeSwitcherTool tool, std::string_view family,
                   std::vector<engine::Ref<game::ItemSelect>> skins, const Shot& shot, bool spare = false);

}  // namespace scenes
