/*
 * Builds the objects of the launch in two groups. Those made by AddNamed are active from the
 * start; those made by AddServiceObject start switched off and are listed in the launch manager,
 * which switches them on in turn. BuildLoadingScene therefore creates the manager before it calls
 * AddServices, and the order of the calls there is the order of the start.
 */
#include "scenes/loading_scene.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "game/building/framework/save_manager.h"
#include "game/core/audio/vibro_emiter.h"
#include "game/core/device/internet_reachability.h"
#include "game/core/device/notifications_controller.h"
#include "game/core/events/event_manager.h"
#include "game/core/flow/game_config.h"
#include "game/core/launch/loading_scene_manager.h"
#include "game/core/launch/version_controller.h"
#include "game/core/settings/session_counter.h"
#include "game/core/util/scene_helpers.h"
#include "game/economy/currency_service.h"
#include "game/farming/farming_blocks_manager.h"
#include "game/farming/inventory/inventory_manager.h"
#include "game/publisher/game/events_analytics.h"
#include "game/publisher/game/fire_base_manager.h"
#include "game/publisher/game/quillon_manager.h"
#include "game/publisher/game/remote_config_game_value_parser.h"
#include "game/publisher/game/tracking_consent.h"
#include "game/publisher/orvelle/apps_flyer_analytics_module.h"
#include "game/ui/screens/loading_bar.h"
#include "scenes/ad_services.h"
#include "scenes/farming/clay_looks.h"
#include "scenes/game_config.h"
#include "scenes/main_camera.h"
#include "scenes/sound_services.h"
#include "scenes/ui/developer_tools.h"
#include "scenes/ui/screens.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

constexpr std::uint32_t kReminderColor = 0xFFB637FF;

/// A component on an object of its own, which wakes with the scene.
template <class T>
T& AddNamed(Object& root) {
  return root.AddChild(ShortTypeName(typeid(T))).template Add<T>();
}

/// An object that the launch switches on, a frame after the one added before it.
Object& AddServiceObject(LoadingSceneManager& launch, std::string name) {
  // The object becomes a sibling of the manager's own object, so the manager must sit on an object
  // that has a parent.
  Object& object = launch.GetObject().Parent()->AddChild(std::move(name));
  // Switched off before AddService puts a component on it, so that the component waits for its
  // turn.
  object.SetActive(false);
  // The place in this list decides when the object starts; a service that needs another must be
  // added after it.
  launch._objectsForEnable.emplace_back(object);
  return object;
}

template <class T>
T& AddService(LoadingSceneManager& launch) {
  return AddServiceObject(launch, ShortTypeName(typeid(T))).template Add<T>();
}

void AddConsentServices(LoadingSceneManager& launch) {
  // The three consent components share one object and so one turn in the list. The first is
  // created by AddService, since the second refers to it and the manager keeps the third.
  auto& consent = AddService<AppTrackingTransparencyManager>(launch);
  consent.GetObject().Add<ATTManager>()._appTrackingTransparencyManager = consent;
  launch._attManager = consent.GetObject().Add<ATTApssflayerManager>();
  // The receiver is described by its name and a builder that adds nothing to the object.
  launch._attManager->_prefAppsflayerObj = {AppsFlyerAnalyticsModule::kReceiverName, [](Object& /*root*/) {}};
}

/// In the order in which they need one another.
void AddServices(LoadingSceneManager& launch) {
  AddService<VersionController>(launch);
  AddService<SessionCounter>(launch);

  AddService<CurrencyService>(launch);
  AddService<RemoteConfigGameValueParser>(launch);
  AddService<InventoryManager>(launch);
  AddService<NotificationsController>(launch)._androidColor = kReminderColor;

  // Sound, ads, the main camera and the developer tools are filled in by helpers of their own.
  // Each helper gets one switched-off object, so whatever it adds there takes a single turn.
  AddSoundServices(AddServiceObject(launch, "Sound"));
  AddService<VibroEmiter>(launch).GetObject().Add<DontDestroy>();
  AddAdServices(AddServiceObject(launch, "Ads"));
  FillFarmingBlocks(AddService<FarmingBlocksManager>(launch));
  DressAsMainCamera(AddServiceObject(launch, "Main camera"));

  AddService<FireBaseManager>(launch).GetObject().Add<DontDestroy>();
  AddConsentServices(launch);
  AddService<InternetReachability>(launch)._urlsCheck = Device().GetSettings().reachabilityUrls;
  AddDeveloperTools(AddServiceObject(launch, "Developer tools"));
}

}  // namespace

void BuildLoadingScene(Object& root) {
  AddNamed<EventManager>(root);
  auto& quillon = AddNamed<QuillonManager>(root);
  quillon._analyticsKeysAndroid = Device().GetSettings().token;
  FillGameConfig(AddNamed<GameConfig>(root));
  AddNamed<SaveManager>(root);
  AddNamed<EventsAnalytics>(root);
  AddNamed<CameraTargetFrameRate>(root);

  // The manager comes after the objects that are active from the start, one of which it refers to.
  // Its bar and its link to that object are set before the services are listed.
  auto& launch = AddNamed<LoadingSceneManager>(root);
  launch._bar = AddLaunchScreen(root);
  launch._quillonManager = quillon;
  AddServices(launch);
}

}  // namespace scenes
