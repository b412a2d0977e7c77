/*
 * Holds the texts of analytics event names and parameter keys as shared constants.
 * `EventsAnalytics` pairs them: a name from the first group goes out with values listed under keys
 * from the second. Some names are complete, some are format strings with a `{0}` for a number, and
 * some are pieces to be joined. The text is what gets sent, so editing it starts a different event
 * or key, while renaming a constant changes nothing that is sent.
 */
#pragma once

/// The names that analytics events and their parameters are sent under.
namespace game::analytics_names {

// Events.
inline constexpr const char* SESSION_FIRST = "session_first";
// Also sent straight to the device's analytics, under the same name.
inline constexpr const char* NOTIFICATION_SESSION_START = "notification_session_start";
inline constexpr const char* SESSION_START = "session_start";
inline constexpr const char* MAP_SHOWN = "map_shown";
inline constexpr const char* LEVEL_STARTED = "level_started";
inline constexpr const char* LEVEL_COMPLETED = "level_completed";
inline constexpr const char* LEVEL_FAILED = "level_failed";
inline constexpr const char* LEVEL_RESTART = "level_restart";
// A format string: level 3 gives "level_3_completed".
inline constexpr const char* LEVEL_N_COMPLETED = "level_{0}_completed";
inline constexpr const char* CITY_STARTED = "city_started";
inline constexpr const char* CITY_COMPLETED = "city_completed";
inline constexpr const char* CITY_N_STARTED = "city_{0}_started";
inline constexpr const char* CITY_N_COMPLETED = "city_{0}_completed";
inline constexpr const char* PHASE_STARTED = "phase_started";
inline constexpr const char* PHASE_FINISHED = "phase_finished";
// Joined with `FINISHED` around a count: 7 gives "phase_7_finished".
inline constexpr const char* PHASE = "phase_";
inline constexpr const char* FINISHED = "_finished";
inline constexpr const char* FARMING_FINISHED = "farming_finished";
inline constexpr const char* INVENTORY_SELECTED = "inventory_selected";
inline constexpr const char* NOINTERNET_SHOWN = "nointernet_shown";
inline constexpr const char* RATE_US_SHOWN = "rateus_shown";
inline constexpr const char* RATE_US_VOTE = "rateus_vote";
// The spelling is part of the name that is sent.
inline constexpr const char* ON_RECIEVE_AWARD = "on_recieve_award";
inline constexpr const char* SWITCH_SOUND = "switch_sound";
inline constexpr const char* SWITCH_MUSIC = "switch_music";
inline constexpr const char* SWITCH_VIBRO = "switch_vibro";
inline constexpr const char* POPUP_MOTIVATION_SHOWN = "popup_motivation_shown";
inline constexpr const char* POPUP_MOTIVATION_CLOSED = "popup_motivation_closed";
inline constexpr const char* DEMOLITION_HOUSE_POPUP_MOTIVATION_SHOWN = "demolition_house_popup_motivation_shown";
inline constexpr const char* DEMOLITION_HOUSE_POPUP_MOTIVATION_CLOSED = "demolition_house_popup_motivation_closed";
inline constexpr const char* AD_IMPRESSION = "ad_impression";
inline constexpr const char* CUSTOM_AD_IMPRESSION = "custom_ad_impression";
inline constexpr const char* ON_SHOW_REWARD = "on_show_reward";
inline constexpr const char* ON_LOAD_INTERSTITIAL = "inter_loaded";
inline constexpr const char* ON_SHOW_INTERSTITIAL = "on_show_inter";
// A prefix, to which the display number is appended: "1" gives "on_inter_show_1".
inline constexpr const char* ON_SHOW_FITST_INTERSTITIAL = "on_inter_show_";
inline constexpr const char* ON_INTERSTITIAL_SHOWN = "inter_shown";
inline constexpr const char* ON_SHOW_BANNER = "on_show_banner";

// Parameters.
inline constexpr const char* PHASE_ID = "phase_id";
// Sent as a number with the phase events, but as text with `FARMING_FINISHED`,
// `INVENTORY_SELECTED` and `LEVEL_N_COMPLETED`.
inline constexpr const char* LEVEL = "level";
inline constexpr const char* HOUSE = "house";
inline constexpr const char* HOUSE_ID = "house_id";
inline constexpr const char* COHORT_DAY = "cohort_day";
inline constexpr const char* TITLE = "title";
inline constexpr const char* VALUE = "value";
inline constexpr const char* AMOUNT = "amount";
inline constexpr const char* PLACEMENT = "placement";
inline constexpr const char* SELECTED_ITEM = "selected_item";
inline constexpr const char* TYPE = "type";
// Has the same text as `TYPE`, so one event cannot carry both: the later value would replace the
// earlier.
inline constexpr const char* FARMING_TYPE = "type";
inline constexpr const char* PRICE = "price";
inline constexpr const char* ITEM = "item";
inline constexpr const char* BALANCE = "balance";
inline constexpr const char* RATING = "rating";

}  // namespace game::analytics_names
