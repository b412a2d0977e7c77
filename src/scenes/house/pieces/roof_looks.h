/*
 * Names the drill and roof paint families for catalogue and pieces alike.
 */
#pragma once

#include <string_view>

namespace scenes {

class LookCatalog;

inline constexpr std::string_view kDrillFamily = "drill";
inline constexpr std::string_view kRoofPaintFamily = "paint";

void AddRoofLooks(LookCatalog& catalog);

}  // namespace scenes
