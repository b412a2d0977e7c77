#include "support/bad_values.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "game/publisher/game/remote_keys.h"

namespace test {
namespace {

using game::NamedShape;
using game::ValueShape;
using platform::Json;
using platform::ParseJson;

// Topic names lead to keys and their sound values. `Spoil` goes into the last element of a list
// only, so the most telling one belongs there: both `Items` lists end with the look that costs 20,
// not the free one. A list needs at least one element, because its first and last are read without
// a check.
constexpr const char* kTopics = R"({
  "Flow": {
    "map_enabled": true, "core_flow_onfinish": "reward_popup", "progress_bar_enable": true, "nointernet_enable": true,
    "popup_motivation": true, "popup_motivation_placement": 2, "popup_motivation_title": "Well", "popup_motivation_text": "done",
    "sound_enabled_by_default": true, "vibration_enabled_by_default": true,
    "rateus_start_phase": 3, "rateus_each_phase": 9, "rateus_show_native_from": 4, "rateus_reward": 5,
    "notification_list_text": [{"day": "Friday", "time": "18:30", "title": "Hello", "text": "A wall is waiting"}]
  },
  "Structure": {
    "city_structure": [{"CityId": "Maple Grove"}],
    "levels_structure": [{"levelID": "LAND_2", "level_structure": ["foundation", "floor", "wall_1", "wall_animation_1", "roof_paint"]},
                         {"levelID": "LAND_1"}]
  },
  "Building": {
    "mechanic_autocomplete": 60, "mechanic_bricks_lines": 2, "bench_nails": 3, "reward_offer_closebutton": 2,
    "mechanic_cursor_speeds": {
      "sidewalk": 0.007, "foundation": 0.007, "floor": 0.007, "bricksDefault": 0.005, "roof": 0.007, "roofPaint": 0.007,
      "interior": 0.007, "fence": 0.007, "dogHouse": 0.007, "grass": 0.06, "bricksTapAndHold": 0.016, "windowsBoltsTight": 1,
      "sidewalkJoystick": 0.07, "foundationJoystick": 0.07, "floorJoystick": 0.07, "fenceJoystick": 0.07}
  },
  "Coins": {
    "meta_coins": true, "meta_coins_phases": true, "meta_coins_onstart": 500, "meta_coins_reward_not_enough": 50,
    "meta_level_completion": [{"LevelID": "LAND_2", "Coins": 100, "CoinsPhases": 80}],
    "meta_phase_completion": [{"PhaseID": "floor", "Coins": 5}],
    "meta_objects": [{"LandId": "LAND_2", "Mechanics": [{"Id": "floor", "Items": [
        {"Type": 0, "ItemId": "floor_oak", "Cost": 0}, {"Type": 1, "ItemId": "floor_rose", "Cost": 20}]}]}],
    "meta_phases_price": [{"ID": "SELECTED_SIDEWALK", "LandID": "LAND_2", "Entries": [
        {"Type": 0, "ItemId": "sidewalk_granite", "Cost": 0}, {"Type": 1, "ItemId": "sidewalk_brick", "Cost": 20}]}]
  },
  "Farming": {
    "farming_enable": true, "farming_inters": true,
    "farming_settings": {"woodChopSpeed": 2, "woodAmount": 50, "bricksAmount": 50},
    "mechanic_resources_onstart": [{"ID": 0, "Amount": 1}, {"ID": 1, "Amount": 1}],
    "mechanic_resources": [{"PhaseID": "wall_1", "Resources": [{"ID": 1, "Amount": 3}]},
                           {"PhaseID": "roof_beam", "Resources": [{"ID": 0, "Amount": 3}]}]
  },
  "Ads": {
    "interCooldown": 5, "inter_cooldown_other_sessions": 5, "inter_cooldown_after_reward": 5,
    "delay_freaze_startup_application_ads": 5, "inter_delay_other_session": 5,
    "interstitial_changer_count_show": 1, "inter_new_count": 1, "interstitial_changer_new_timeout": 5, "inter_new_timeout": 5,
    "inter_behaviour": {"OnLevelCompleted": true, "Ingame": true}, "interstitial_overlay": true,
    "interstitial_overlay_timeout": 2, "interstitial_overlay_title": "A break", "interstitial_overlay_text": "Sit down"
  }
})";

constexpr std::size_t kLongText = 100'000;

// The result refers into `shapes`, so that table has to outlive it.
const ValueShape& ShapeNamed(std::span<const NamedShape> shapes, std::string_view name) {
  const auto found = std::ranges::find(shapes, name, &NamedShape::name);
  if (found == shapes.end()) throw std::out_of_range(fmt::format("No shape is given for \"{}\"", name));
  return found->shape;
}

// Gives the replacements for one part. The first eleven are the same for any part; numbers and
// lists get more, built from the limits in `shape`.
std::vector<Json> StandInsFor(const Json& sound, const ValueShape& shape) {
  std::vector<Json> values = ParseJson(R"([null, "", "banana", "[{\"a\": ", [], {}, [[1]], -1, -1e300, 1e300])");
  values.emplace_back(std::string(kLongText, 'W'));
  if (sound.is_number()) {
    // These are the ends of the range, one past the top, and 4294967297, which is 2^32 + 1 and
    // would turn into 1 if cut to 32 bits.
    for (const double number : {0.0, 1e-30, shape.min, shape.max, shape.max + 1, 4294967297.0}) {
      // JSON numbers compare by value, so a minimum of 0 is not added again after 0.0, nor a
      // minimum of -1 after the -1 above.
      if (std::ranges::count(values, Json(number)) == 0) values.emplace_back(number);
    }
  }
  if (sound.is_array()) {
    // A list [a, b] becomes [a, b, a, b], so every entry has a duplicate.
    Json doubled = sound;
    doubled.insert(doubled.end(), sound.begin(), sound.end());
    values.push_back(doubled);
    // A list of one reads the same backwards and would only repeat the sound value.
    if (sound.size() > 1) values.emplace_back(Json::array_t(sound.rbegin(), sound.rend()));
    // For a list, `max` is taken as a length: with a limit of 10 this makes 11 copies of the first
    // element, one too many.
    values.emplace_back(Json::array_t(static_cast<std::size_t>(shape.max) + 1, sound.front()));
  }
  // A look that exists, but for other work.
  if (sound == "floor_oak" || sound == "floor_rose" || sound == "sidewalk_brick") values.emplace_back("brick_red");
  return values;
}

// Spoils the part at `place`, then the parts inside it. For `levels_structure`, which has two
// entries, the places are the whole, `/1` and `/1/levelID`. `whole` must not be an element of
// `spoiled`, since the vector moves its elements as it grows.
void Spoil(const SpoiledValue& whole, const Json::json_pointer& place, const ValueShape& shape,
           std::vector<SpoiledValue>& spoiled) {
  const Json& part = whole.value[place];
  for (const Json& standIn : StandInsFor(part, shape)) {
    // Each result starts as a full copy of the sound value, so exactly one place differs from it.
    spoiled.push_back({whole.key, place.to_string(), whole.value});
    spoiled.back().value[place] = standIn;
  }
  // A list's shape keeps the shape of its elements as its first part.
  if (part.is_array()) Spoil(whole, place / (part.size() - 1), shape.parts.front().shape, spoiled);
  if (!part.is_object()) return;
  for (const auto& member : part.items())
    Spoil(whole, place / member.key(), ShapeNamed(shape.parts, member.key()), spoiled);
}

std::vector<RemoteTopic> ReadTopics() {
  // The document needs a name of its own, because `items()` only refers to it and the loop reads
  // it to the end.
  const Json all = ParseJson(kTopics);
  std::vector<RemoteTopic> topics;
  for (const auto& [name, values] : all.items()) topics.push_back({name, values});
  return topics;
}

}  // namespace

const std::vector<RemoteTopic>& RemoteTopics() {
  // Parsed on the first call and kept, so references to the topics stay valid between tests.
  static const std::vector<RemoteTopic> topics = ReadTopics();
  return topics;
}

std::vector<SpoiledValue> SpoiledValues(const std::string& key, const Json& sound) {
  std::vector<SpoiledValue> spoiled;
  // The empty pointer stands for the whole value, which is therefore spoiled first.
  Spoil({key, "", sound}, Json::json_pointer(), ShapeNamed(game::RemoteKeys(), key), spoiled);
  return spoiled;
}

bool IsRefused(const SpoiledValue& spoiled) {
  return ShapeNamed(game::RemoteKeys(), spoiled.key).FaultIn(spoiled.value).has_value();
}

const std::vector<Damage>& Damages() {
  // Text and numbers often need different damage, hence the tests on `typeof`. `CutShort` turns
  // the text [1,2] into [1 and a number into NULL. `Infinite` is too large for a double, so SQLite
  // reads it as infinity. `Garbage` joins open JSON, a zero character, bytes that are not UTF-8
  // and 200,000 zeros.
  static const std::vector<Damage> damages{
      {"Blob", "x'00ff00'"},
      {"SwappedType", "iif(typeof(value) = 'text', 7, 'seven')"},
      {"Infinite", "9e999"},
      {"Garbage", "'{\"a\": [' || char(0) || cast(x'fffe' AS TEXT) || hex(zeroblob(100000))"},
      {"CutShort", "iif(typeof(value) = 'text', substr(value, 1, length(value) / 2), NULL)"},
      {"StrangeRecord",
       "iif(value LIKE '[%', '[null, 1, {\"Id\": []}]', '{\"r\": \"a\", \"1\": [-1e300], \"remote_config\": 1}')"},
      {"Negative", "iif(typeof(value) = 'text', '-9223372036854775808', -2147483648)"},
      {"Huge", "iif(typeof(value) = 'text', '9223372036854775807', 2147483647)"},
      {"PastAnInt", "4294967297"},
  };
  return damages;
}

void DamageSave(const std::string& dataDir, const std::vector<std::string>& keys, const Damage& damage) {
  // One transaction covers all keys. The value column made here has no declared type, so SQLite
  // keeps a number as a number and text as text.
  std::string sql = "BEGIN; CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);";
  for (const std::string& key : keys) {
    // An absent key first gets the number 0 and is then damaged like the rest, so `SwappedType`
    // leaves 'seven' there. The key goes between single quotes as it is and must contain none.
    sql += fmt::format(
        "INSERT OR IGNORE INTO preferences VALUES('{0}', 0); UPDATE preferences SET value = {1} WHERE key = '{0}';",
        key, damage.sql);
  }
  sqlite3* opened = nullptr;
  sqlite3_open((dataDir + "/preferences.db").c_str(), &opened);
  // SQLite can hand out a handle even when opening fails, and that one has to be closed as well.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, &sqlite3_close);
  // Execution stops at the first statement that fails. COMMIT is then not reached, and closing the
  // database rolls the changes back. The message is copied into the exception before the handle
  // closes.
  if (sqlite3_exec(opened, (sql + "COMMIT").c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(opened));
  }
}

std::vector<std::string> OccasionalStoredKeys() {
  return {"CURRENCY/UNCLAIMED_REWARD",
          "CitiesCompleted",
          "CompletedCitiesList",
          "GameRestarting",
          "KEY_BUILDING",
          "SelectedColor",
          "TEST_SOUND_BUTTON",
          "rate_us_used",
          "session_start_day5",
          "LAND_2COLOR_ROOF",
          "@QUILLON_SDK/VARION/SV",
          "@QUILLON_SDK/VARION/SE",
          "@QUILLON_SDK/DP_IDS/IDFA",
          "@OV_ANALYTICS/AF_ATTRIBUTION_CACHE"};
}

}  // namespace test
