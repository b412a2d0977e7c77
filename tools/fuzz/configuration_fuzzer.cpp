// Serves each input as the remote configuration's reply to a first launch, and lets the game's readers at the result.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/temp_dir.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "game/ads/applovion_manager.h"
#include "game/ads/interstitials.h"
#include "game/building/cursor/cursor_speed.h"
#include "game/core/device/notifications_controller.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/flow/land_shadow.h"
#include "game/core/flow/level_configurator.h"
#include "game/core/settings/stored_keys.h"
#include "game/economy/currency_manager.h"
#include "game/economy/currency_service.h"
#include "game/economy/offers.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/publisher/game/remote_keys.h"
#include "game/publisher/quillon/core/quillon.h"
#include "game/publisher/quillon/core/user_props.h"
#include "game/publisher/quillon/varion/varion.h"

// Defined by libFuzzer itself. It changes the bytes in place and returns their new count, which is
// at most `maxSize`.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace engine;
using namespace game;
using platform::HttpCall;
using platform::Json;

// A launch that has not ended by this frame counts as hung, and the input fails.
constexpr int kMostLaunchFrames = 20;

/// Answers every request at once with the same body.
class FixedReply final : public platform::HttpClient {
 public:
  explicit FixedReply(std::string body) : _body(std::move(body)) {}

  // The call is already complete when it is handed out, so `Poll` has nothing to do and nothing is
  // ever pending. Each call gets its own copy of the body.
  std::shared_ptr<const HttpCall> Send(const platform::HttpRequest& /*request*/) override {
    return std::make_shared<HttpCall>(HttpCall{.result = HttpCall::Result::kSuccess, .body = _body});
  }
  void Poll() override {}
  std::size_t PendingCount() const override { return 0; }

 private:
  std::string _body;
};

// Aborts instead of using `assert`, so it also holds in builds with NDEBUG. libFuzzer takes the
// abort as a crash and keeps the input.
void Require(bool holds) {
  if (!holds) std::abort();
}

// Gives each component an object of its own. The fold over the comma runs left to right, so the
// components are added in the order in which the template arguments are listed.
template <class... Components>
void AddEach() {
  (Object::Create("Reader").Add<Components>(), ...);
}

// Held by the test, the coroutine and the event listener together, so it lives as long as the last
// of them.
struct LaunchOutcome {
  bool published = false;
  bool ended = false;
};

// Takes the pointer by value, because a coroutine keeps its own copy of such a parameter across
// suspensions.
Task Launch(std::shared_ptr<LaunchOutcome> outcome) {
  co_await QuillonManager::Instance()->Initialize();
  Quillon::UserProps().SetUserProperty("session_number", 3);
  Quillon::UserProps().TrackEvent("level_completed");
  // Listens before the fetch starts, so an event sent during it is not missed.
  EventManager::StartListening(events::kVarionFetchedConfig, [outcome] { outcome->published = true; });
  co_await QuillonManager::Instance()->InitVarionAsync();
  // As the next launch would, with the experiments' picks stored.
  co_await Varion::Activate();
  // Reached only when each step above has finished; a launch that stalls or throws leaves it
  // false.
  outcome->ended = true;
}

/// The readers that come with the scene "Game" and with a house.
void ReadTheRest() {
  AddEach<CurrencyManager, InterstitialShow>();
  EventManager::EmitEvent(events::kOnEndBuildManager);
  RemoteMetaObjects();

  Object& house = Object::Create("House");
  // Inactive while the provider is added, so that its parameter is set before the house becomes
  // active.
  house.SetActive(false);
  house.Add<CursorSpeedProvider>()._configParam = remote_keys::kCursorSpeeds;
  house.SetActive(true);
  std::vector<Ref<LandShadow>> plots;
  house.Add<LevelConfigurator>().Configure(plots);
  AddEach<GameManager>();
}

// Lists the value itself first, then all its parts, depth first. The list therefore holds at least
// one entry, but its pointers are good only until the document changes.
void CollectValues(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (Json& part : value) CollectValues(part, values);
}

/// Puts an awkward value, or a copy of another part, in the place of one part of the document, or repeats a list's
/// item.
std::string Reshaped(Json document, std::minstd_rand& chance) {
  static const Json awkward =
      platform::ParseJson(R"([null, true, "", "x", "7", "[", "99999999999.1", "2147483647:61", [],
      {}, 0, -1, 0.5, 100, 2147483647, -2147483648, 9223372036854775807, 18446744073709551615, 1e38, -1e300, 1e-300])");
  std::vector<Json*> values;
  CollectValues(document, values);
  Json& target = *values[chance() % values.size()];
  if (target.is_array() && !target.empty() && chance() % 2 == 0) {
    // Copies the first item before the list grows, since growing may move it. [1, 2] becomes [1,
    // 2, 1].
    target.push_back(Json(target.front()));
  } else {
    // The other part may also be one that holds the target: putting the whole of {"a": 1} in the
    // place of its 1 gives {"a": {"a": 1}}.
    target = chance() % 2 == 0 ? awkward[chance() % awkward.size()] : *values[chance() % values.size()];
  }
  return platform::DumpJson(document);
}

}  // namespace

/// Few mutations of bytes leave valid JSON, so every other mutation works on the values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // Seeded by libFuzzer alone, so the same seed and input give the same mutation.
  std::minstd_rand chance(seed);
  if (chance() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  try {
    const std::string text = Reshaped(platform::ParseJson(std::string(data, data + size)), chance);
    // A result that does not fit is dropped. Only a parsed copy was reshaped, so the input is
    // still whole.
    if (text.size() > maxSize) return size;
    std::ranges::copy(text, data);
    return text.size();
  } catch (const platform::JsonError&) {
    // Input that does not parse has no values to work on, which leaves its bytes.
    return LLVMFuzzerMutate(data, size, maxSize);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Made once and shared by all inputs of the process, which is why the preferences are cleared
  // for each run.
  static const platform::TempDir folder;
  // Whatever `DefaultResponse::Amend` lets through, its reader has to accept.
  const platform::LogListener listener([](platform::LogLevel /*level*/, std::string_view line) {
    Require(line.find("not usable") == std::string_view::npos);
  });
  Runtime runtime({.dataDir = folder.Path(),
                   .settings = {.remoteConfigUrl = "http://127.0.0.1"},
                   .clock = std::make_shared<platform::VirtualClock>(),
                   .http = std::make_shared<FixedReply>(std::string(data, data + size))},
                  1);
  // Without this, what an earlier input stored would carry over, and the run would neither be a
  // first launch nor repeat from its input alone.
  Preferences().DeleteAll();
  AddEach<EventManager, QuillonManager, EventsAnalytics, CurrencyService, RemoteConfigGameValueParser, InventoryManager,
          NotificationsController, ApplovionManager, ChangerTimeoutInterstitial>();

  const auto outcome = std::make_shared<LaunchOutcome>();
  // Only starts the launch; the steps below carry it on until it ends or the frames run out.
  QuillonManager::Instance()->StartAsync(Launch(outcome));
  while (!outcome->ended && runtime.Frame() < kMostLaunchFrames) runtime.Step();
  Require(outcome->published && outcome->ended);
  ReadTheRest();
  // No reply may leave the player with a negative balance.
  Require(CurrencyService::Instance()->Balance() >= 0);
  return 0;
}
