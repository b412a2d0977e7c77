#pragma once

#include <string>

namespace game {

/// Creates the banner of that unit where the game wants it: at the bottom centre, on black.
void CreateBottomBanner(const std::string& unit);

}  // namespace game
