/*
 * Builds the table that pairs each remote key with the shape its value must have. Small helpers
 * make the recurring shapes, one function per topic lists its rows, and `AllKeys` joins the topics
 * in a fixed order. Key names come from the classes or headers that own them, so renaming a key
 * there changes the row here too. The table is built on the first call of `RemoteKeys` and shared
 * from then on.
 */
#include "game/publisher/game/remote_keys.h"

#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "game/ads/applovion_manager.h"
#include "game/ads/interstitials.h"
#include "game/building/bench/bench_nails_phase.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/structure_configurator.h"
#include "game/core/settings/stored_keys.h"
#include "game/core/util/constants.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/economy/offers.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/ui/choice/popup_panel.h"
#include "game/ui/popups/pre_inter_overlay.h"

namespace game {
namespace {

using Shape = ValueShape;
using Keys = std::vector<NamedShape>;

// The limits below bound list lengths and amounts. This one is also the default length of
// `Records`.
constexpr std::size_t kLongestList = 1000;
constexpr std::size_t kMostOffers = 50;
constexpr double kMostCoins = 1'000'000;
constexpr double kMostResources = 1000;
constexpr double kMostStrokes = 20;
/// Seconds for which the player may be kept from going on.
constexpr double kLongestWait = 30;
constexpr double kWholePercent = 100;

// For whole numbers with no tighter limit than what an `int` can hold.
Shape Count() {
  return Shape::Integer(0, std::numeric_limits<int>::max());
}

// Whole coins only. The starting balance in `CoinKeys` has the same upper limit but is a `Number`,
// not an `Integer`.
Shape Coins() {
  return Shape::Integer(0, kMostCoins);
}

// `longest` limits this list alone. A list nested in a member brings its own limit.
Shape Records(Keys members, std::size_t longest = kLongestList) {
  return Shape::List(Shape::Record(std::move(members)), longest);
}

Shape Weekday() {
  // The accepted names are taken from the conversion table itself, so a day that passes here is
  // one the table can convert.
  std::vector<std::string_view> names;
  for (const auto& [name, number] : Constants::WeekDays::WeekDaysConversionPairs) names.push_back(name);
  return Shape::OneOf(std::move(names));
}

Keys FlowKeys() {
  // Lists can nest: the levels structure allows up to 1000 records, each with up to 1000 level
  // texts of its own. A reminder's day must be a known weekday name, whereas its time is described
  // only as text, so its format is not covered here.
  return {
      {remote_keys::kMapEnabled, Shape::Flag()},
      {GameManager::FLOW_ON_FINISH, Shape::OneOf({"popup", GameManager::kNextFlow, GameManager::kRewardPopupFlow})},
      {remote_keys::kCityStructure, Records({{"CityId", Shape::Text()}})},
      {StructureConfigurator::LEVELS_STRUCTURE,
       Records({{"levelID", Shape::Text()}, {"level_structure", Shape::List(Shape::Text(), kLongestList)}})},
      {GameManager::POPUP_MOTIVATION, Shape::Flag()},
      {GameManager::POPUP_MOTIVATION_PLACEMENT, Count()},
      {remote_keys::kMotivationTitle, Shape::Text()},
      {remote_keys::kMotivationText, Shape::Text()},
      {remote_keys::kProgressBarEnable, Shape::Flag()},
      {remote_keys::kNoInternetEnable, Shape::Flag()},
      {remote_keys::kSoundByDefault, Shape::Flag()},
      {remote_keys::kVibrationByDefault, Shape::Flag()},
      {remote_keys::kRateUsStartPhase, Count()},
      {remote_keys::kRateUsEachPhase, Count()},
      {remote_keys::kRateUsShowNativeFrom, Count()},
      {remote_keys::kRateUsReward, Coins()},
      {remote_keys::kReminders,
       Records({{"day", Weekday()}, {"time", Shape::Text()}, {"title", Shape::Text()}, {"text", Shape::Text()}})},
  };
}

/// Outside these ranges a tool hardly moves, or leaps over the work.
Shape CursorSpeeds() {
  // The three ranges follow how a tool is controlled, and they barely meet: a drag speed ends at
  // 0.02, where a joystick speed begins, and a held one starts at 0.5. A speed copied from one
  // group to another therefore mostly falls outside the range.
  const Shape drag = Shape::Tuning(0.001, 0.02);
  const Shape joystick = Shape::Tuning(0.02, 0.2);
  const Shape held = Shape::Tuning(0.5, 10);
  // Names without a suffix take the drag range, except "grass", which takes the joystick one. The
  // last two entries have ranges of their own: 0.5 suits the other held tools but is far above the
  // 0.04 allowed for "bricksTapAndHold".
  return Shape::Record({
      {"sidewalk", drag},
      {"foundation", drag},
      {"floor", drag},
      {"bricksDefault", drag},
      {"roof", drag},
      {"roofPaint", drag},
      {"interior", drag},
      {"fence", drag},
      {"dogHouse", drag},
      {"grass", joystick},
      {"sidewalkJoystick", joystick},
      {"foundationJoystick", joystick},
      {"floorJoystick", joystick},
      {"fenceJoystick", joystick},
      {"sidewalkTapAndHold", held},
      {"foundationTapAndHold", held},
      {"floorTapAndHold", held},
      {"fenceTapAndHold", held},
      {"bricksTapAndHold", Shape::Tuning(0.004, 0.04)},
      {"windowsBoltsTight", Shape::Tuning(0.1, 5)},
  });
}

Keys BuildingKeys() {
  // The autocompletion percentage must be whole, from 0 to 100. The lines and nails are numbers
  // bounded only by the largest `int`, and the close button may be held back for 30 seconds at
  // most.
  return {
      {stored::kMechanicAutocomplete, Shape::Integer(0, kWholePercent)},
      {remote_keys::kCursorSpeeds, CursorSpeeds()},
      {remote_keys::kHandLaidLines, Shape::Number(0, std::numeric_limits<int>::max())},
      {BenchNailsProvider::BENCH_NAILS, Shape::Number(0, std::numeric_limits<int>::max())},
      {PopupPanel::CLOSE_BUTTON_TIMEOUT, Shape::Number(0, kLongestWait)},
  };
}

Keys CoinKeys() {
  // Shared by the two offer tables below. The limit of 50 applies to each single list of offers,
  // not to a table as a whole: one with 10 placements may hold 500 offers.
  const Shape offers = Records({{"Type", Count()}, {"ItemId", Shape::Text()}, {"Cost", Coins()}}, kMostOffers);
  return {
      {CurrencyManager::IS_ENABLED, Shape::Flag()},
      {CurrencyManager::IS_PHASE_REWARD_ENABLED, Shape::Flag()},
      {CurrencyService::COINS_ON_START_KEY, Shape::Number(0, kMostCoins)},
      {stored::kMetaCoinsRewardNotEnough, Coins()},
      {CurrencyManager::LEVEL_COMPLETION_REWARDS,
       Records({{"LevelID", Shape::Text()}, {"Coins", Coins()}, {"CoinsPhases", Coins()}})},
      {CurrencyManager::PHASE_END_REWARDS, Records({{"PhaseID", Shape::Text()}, {"Coins", Coins()}})},
      {MetaObjects::kRemoteKey,
       Records({{"LandId", Shape::Text()}, {"Mechanics", Records({{"Id", Shape::Text()}, {"Items", offers}})}})},
      {PhaseOfferPlacement::kRemoteKey,
       Records({{"ID", Shape::Text()}, {"LandID", Shape::Text()}, {"Entries", offers}})},
  };
}

Keys FarmingKeys() {
  const Shape amount = Shape::Number(0, kMostResources);
  // An ID is a position in `kAllResources`, so the range grows with that list: five resources
  // would allow 0 to 4. The list must not be empty, as its unsigned size less one would wrap
  // around.
  const Shape resources = Records({{"ID", Shape::Integer(0, kAllResources.size() - 1)}, {"Amount", amount}});
  // The same resource list stands alone for the start and is nested once per phase in the last
  // row.
  return {
      {InventoryManager::FARMING_ENABLE, Shape::Flag()},
      {InventoryManager::FARMING_INTERS, Shape::Flag()},
      {InventoryManager::FARMING_SETTINGS,
       Shape::Record(
           {{"woodChopSpeed", Shape::Number(0, kMostStrokes)}, {"woodAmount", amount}, {"bricksAmount", amount}})},
      {InventoryManager::MECHANIC_RESOURCES_ONSTART, resources},
      {InventoryManager::MECHANIC_RESOURCES, Records({{"PhaseID", Shape::Text()}, {"Resources", resources}})},
  };
}

Keys AdKeys() {
  // Cooldowns, delays and show counts may be as large as an `int`. Only the overlay's timeout is
  // held to 30 seconds, because the player waits through it. The variants for other sessions are
  // keys in their own right and need their own rows.
  return {
      {ApplovionManager::INTER_COOLDOWN, Count()},
      {ApplovionManager::InterCooldownOtherSessions, Count()},
      {ApplovionManager::INTER_REWARD_COOLDOWN, Count()},
      {ApplovionManager::DELAY_FREAZE_STARTUP_APPLICATION_ADS, Count()},
      {ApplovionManager::InterDelayOtherSession, Count()},
      {ChangerTimeoutInterstitial::COUNT_SHOW, Count()},
      {ChangerTimeoutInterstitial::InterNewCount, Count()},
      {ChangerTimeoutInterstitial::NEW_TIMEOUT, Count()},
      {ChangerTimeoutInterstitial::InterNewTimeout, Count()},
      {InterstitialShow::INTER_BAHAVIOUR,
       Shape::Record({{"OnLevelCompleted", Shape::Flag()}, {"Ingame", Shape::Flag()}})},
      {InterstitialShow::INTER_OVERLAY, Shape::Flag()},
      {PreInterOverlay::OVERLAY_TIMEOUT, Shape::Number(0, kLongestWait)},
      {PreInterOverlay::OVERLAY_TITLE, Shape::Text()},
      {PreInterOverlay::OVERLAY_TEXT, Shape::Text()},
  };
}

Keys AllKeys() {
  Keys all;
  // Rows are copied in topic order and not checked for duplicates, so a key listed under two
  // topics would appear twice.
  for (const Keys& topic : {FlowKeys(), BuildingKeys(), CoinKeys(), FarmingKeys(), AdKeys()}) {
    all.insert(all.end(), topic.begin(), topic.end());
  }
  return all;
}

}  // namespace

std::span<const NamedShape> RemoteKeys() {
  // Built on first use, not at program start, when constants defined in other source files might
  // not be initialized yet. The static keeps the rows alive and unchanged, so the returned span
  // stays valid between calls.
  static const Keys keys = AllKeys();
  return keys;
}

}  // namespace game
