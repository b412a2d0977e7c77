/*
 * Clones an item into a ghost and records the pose to which the item must return. The item has to
 * carry this component before it is cloned, because the ghost's own copy is what later takes the
 * cursor and the touches.
 */
#include "game/building/interior/creator_shadow.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/flow/game_config.h"

namespace game {

using namespace engine;

constexpr float kFetchTime = 1;

CreatorShadow::DataShadow CreatorShadow::Create(MeshRenderer& renderer, bool disableRef) {
  Object& item = renderer.GetObject();
  Object& ghost = item.Clone(*item.Parent());
  ghost.Get<MeshRenderer>().SetMaterial(GameConfig::Instance()->TransparentInteriorBlue());
  ghost.SetActive(true);
  if (disableRef) item.SetActive(false);
  return {.startPosition = item.Position(),
          .startRotation = item.Rotation(),
          .startScale = item.LocalScale(),
          .renderShadow = ghost.Find<MeshRenderer>(),
          .creatorShadow = ghost.Find<CreatorShadow>()};
}

void CreatorShadow::SetCursor(Object& cursor) {
  _cursor = cursor;
  AddFittedBox(GetObject());
}

void CreatorShadow::OnTouchDown() {
  if (!_cursor) return;
  // An earlier fetch must end first, or two moves would pull the cursor at once.
  _fetch.Stop();
  _fetch = MoveTo(*_cursor, GetObject().Position(), kFetchTime);
}

}  // namespace game
