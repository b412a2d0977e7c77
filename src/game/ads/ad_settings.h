#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

class VarionConfig;

/// The whole number under `key`. From the second launch on, a value under `laterSessionsKey` that is not null goes
/// first. Nothing when there is none and, with an error in the log, when it is no number.
std::optional<int> ReadAdSetting(const VarionConfig& config, std::string_view key,
                                 std::string_view laterSessionsKey = {});

/// Creates the banner of that unit where the game wants it: at the bottom centre, on black.
void CreateBottomBanner(const std::string& unit);

}  // namespace game
