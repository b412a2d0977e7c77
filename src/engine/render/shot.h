#pragma once

#include "engine/camera/lens.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/portrait.h"
#include "engine/render/shadow_area.h"

namespace engine {

/// Meshes, and how they are to be seen.
struct Shot {
  DrawList items;
  Viewpoint view;
  LightingSettings lighting;
  ShadowArea shadows;
  float time = 0;
  bool hasSky = true;  ///< Otherwise the ground stays transparent and there is no haze.
};

/// What the main camera sees now, in a picture `aspect` times as wide as it is high.
Shot ShootWorld(float aspect);

/// The portrait's subject, filling a square.
Shot ShootPortrait(const Portrait& portrait);

}  // namespace engine
