#pragma once

#include <string>

#include "engine/scene/object.h"
#include "game/farming/inventory/resources.h"

namespace engine {
class Joystick;
class Label;
}  // namespace engine

namespace scenes {

std::string IconOf(game::ResourcesID resource);

/// On the HUD's second row, at the left.
void AddResourceCounter(engine::Object& safeArea);
/// The shortage screen and what opens it. Gives the panel, switched off, for the manager's `_canvasPanels`.
engine::Object& AddResourcesScreen(engine::Object& screen);

/// The whole interface of a farming scene. Gives its joystick.
engine::Joystick& AddFarmingUi(engine::Object& root);
/// A pill with an icon and a text that is seen at `anchor`, for as long as `anchor` is active.
engine::Label& AddPlaceTag(engine::Object& anchor, std::string icon, std::string text = {});

}  // namespace scenes
