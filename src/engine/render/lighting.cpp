/*
 * Keeps the enabled lightings in a list and answers with a copy of the newest one's settings, or
 * the defaults.
 */
#include "engine/render/lighting.h"

#include "engine/scene/enabled_list.h"

namespace engine {

LightingSettings Lighting::Current() {
  const auto& enabled = EnabledList<Lighting>::Members();
  return enabled.empty() ? LightingSettings{} : enabled.back()->_settings;
}

void Lighting::OnEnable() {
  EnabledList<Lighting>::Join(*this);
}

void Lighting::OnDisable() {
  EnabledList<Lighting>::Leave(*this);
}

}  // namespace engine
