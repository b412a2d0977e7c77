#pragma once

#include <span>
#include <string_view>

#include "game/publisher/game/value_shape.h"

namespace game {

/// The remote keys that belong to no one class.
namespace remote_keys {

inline constexpr std::string_view kMapEnabled = "map_enabled";
inline constexpr std::string_view kCityStructure = "city_structure";
inline constexpr std::string_view kMotivationTitle = "popup_motivation_title";
inline constexpr std::string_view kMotivationText = "popup_motivation_text";
inline constexpr std::string_view kProgressBarEnable = "progress_bar_enable";
inline constexpr std::string_view kNoInternetEnable = "nointernet_enable";
inline constexpr std::string_view kSoundByDefault = "sound_enabled_by_default";
inline constexpr std::string_view kVibrationByDefault = "vibration_enabled_by_default";
inline constexpr std::string_view kReminders = "notification_list_text";
inline constexpr std::string_view kCursorSpeeds = "mechanic_cursor_speeds";
inline constexpr std::string_view kHandLaidLines = "mechanic_bricks_lines";

// These are copied into the preference int of the same name.
inline constexpr std::string_view kRateUsShowNativeFrom = "rateus_show_native_from";
inline constexpr std::string_view kRateUsReward = "rateus_reward";
inline constexpr std::string_view kRateUsStartPhase = "rateus_start_phase";
inline constexpr std::string_view kRateUsEachPhase = "rateus_each_phase";

}  // namespace remote_keys

/// Every remote key that the game reads, with the values that it can be played with. docs/settings.md describes them.
std::span<const NamedShape> RemoteKeys();

}  // namespace game
