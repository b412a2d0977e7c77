#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// Along the top of an inactive safe area, between the coin counter and the settings button. It is seen only while a
/// house is being built.
void AddHouseProgressBar(engine::Object& safeArea);
/// Fills its parent, and is switched on when a house begins and off when it is finished.
engine::Object& AddBuildingCurtain(engine::Object& parent);

}  // namespace scenes
