/*
 * Stores a plot's looks in the preference store under keys that begin with the house's id. A look
 * is kept by its template's name and found again by searching the templates of GameConfig; the
 * roof colour is kept as JSON. The free functions let any part below a house reach its Land by
 * walking up the parents.
 */
#include "game/core/looks/land.h"

#include <exception>

#include "platform/json.h"
#include "game/building/framework/building_manager.h"
#include "game/core/events/custom_logger.h"
#include "game/core/flow/game_config.h"
#include "game/core/settings/stored_keys.h"

namespace game {

using namespace engine;

Ref<BuildingManager> Land::Manager() const {
  return GetObject().Find<BuildingManager>();
}

bool Land::Complete() const {
  return Manager()->Complete();
}

void Land::SavePref(const std::string& idSave, const ObjectTemplate& look) const {
  // The two ids are joined without a separator: "7" and "WALL" give the key "7WALL".
  Preferences().SetString(_id + idSave, look.Name());
}

ObjectTemplate Land::TryLoadPref(const std::string& idSave) const {
  if (!Preferences().HasKey(_id + idSave) || !GameConfig::Instance()) return {};
  const std::string name = Preferences().GetString(_id + idSave);
  for (const ObjectTemplate& look : GameConfig::Instance()->PrefObjectsSaver()) {
    // The first template with the name wins, so names need to be unique among the templates.
    if (look.Name() == name) return look;
  }
  return {};
}

void Land::SaveColorRoof(Color color) const {
  Preferences().SetString(KeyColor(), ColorToJson(color));
}

Color Land::LoadColorRoof() const {
  if (!Preferences().HasKey(KeyColor())) return {};
  try {
    return ColorFromJson(Preferences().GetString(KeyColor()));
  } catch (const std::exception& error) {
    CustomLogger::Instance()->LogException("", error);
    // A colour that does not parse ends up the same as one never stored.
    return {};
  }
}

void SaveLook(const Object& part, const std::string& idSave, const ObjectTemplate& look) {
  if (const auto land = part.FindInParents<Land>()) land->SavePref(idSave, look);
}

ObjectTemplate LoadLook(const Object& part, const std::string& idSave) {
  const auto land = part.FindInParents<Land>();
  return land ? land->TryLoadPref(idSave) : ObjectTemplate();
}

std::string ColorToJson(Color color) {
  return platform::DumpJson({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

Color ColorFromJson(std::string_view text) {
  const platform::Json color = platform::ParseJson(text);
  // A missing channel throws, while one out of range is clamped: 1.5 reads as 1.
  const auto channel = [&](const char* name) { return Clamp01(color.at(name).get<float>()); };
  return {channel("r"), channel("g"), channel("b"), channel("a")};
}

}  // namespace game
