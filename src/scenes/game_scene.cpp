/*
 * Registers the main game scene with a builder that creates the map, the interface and the objects
 * that serve the whole game. The city plans are turned into templates once, at registration, and
 * every build of the scene hands those same templates to the GameManager as its levels.
 */
#include "scenes/game_scene.h"

#include <string>

#include "engine/scene/scenes.h"
#include "game/building/framework/interior_data_save.h"
#include "game/core/audio/bird_song.h"
#include "game/core/events/custom_logger.h"
#include "game/core/flow/game_manager.h"
#include "game/core/util/coroutine_host.h"
#include "game/economy/currency_manager.h"
#include "scenes/city/map_rig.h"
#include "scenes/house/look_catalog.h"
#include "scenes/ui/game_ui.h"

namespace scenes {

using namespace engine;
using namespace game;

namespace {

void BuildGameScene(Object& root, const std::vector<ObjectTemplate>& cities) {
  AddMapRig(root);
  AddGameUi(root);
  root.AddChild("Birds").Add<BirdSong>();
  root.AddChild("Routines").Add<CoroutineHost>();
  root.AddChild("CustomLogger").Add<CustomLogger>();
  root.AddChild("Currency manager").Add<CurrencyManager>();
  root.AddChild("Interior choices").Add<InteriorDataSave>().dataContainer = Looks().Furniture();
  // Last: without the map it begins to load a house as it starts, and everything else must be listening by then.
  root.AddChild("Game manager").Add<GameManager>()._levels = cities;
}

}  // namespace

void RegisterGameScene(const std::vector<CityPlan>& cities) {
  std::vector<ObjectTemplate> templates;
  templates.reserve(cities.size());
  for (const CityPlan& city : cities) templates.push_back(CityTemplate(city));
  // The builder keeps its own copy of the templates, since it can run after this function has
  // returned and the local vector is gone.
  Slot<Scenes>().Register(std::string(GameManager::GAME_SCENE),
                          [templates](Object& root) { BuildGameScene(root, templates); });
}

}  // namespace scenes
