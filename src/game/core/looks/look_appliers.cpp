/*
 * Applies stored looks to scene objects. ConsumerLoad swaps a whole model for an instance of the
 * template, while the other two copy only mesh and material onto listed renderers. An empty look
 * leaves the scene's own appearance in place.
 */
#include "game/core/looks/look_appliers.h"

#include "game/core/audio/audio_source_component.h"
#include "game/core/flow/game_config.h"
#include "game/core/looks/land.h"
#include "game/core/settings/stored_keys.h"

namespace game {

using namespace engine;

namespace {

void CopyLookToAll(const ObjectTemplate& look, const std::vector<Ref<MeshRenderer>>& renderers) {
  if (!look) return;
  for (const auto& renderer : renderers) CopyLook(look, *renderer);
}

ObjectTemplate LoadUnscopedLook(const std::string& key) {
  if (!Preferences().HasKey(key)) return {};
  const std::string name = Preferences().GetString(key);
  ObjectTemplate last;
  for (const ObjectTemplate& look : GameConfig::Instance()->PrefObjectsSaver()) {
    // The search runs on after a match, so the last of several templates with one name wins,
    // unlike in Land.
    if (look.Name() == name) last = look;
  }
  return last;
}

}  // namespace

void CopyLook(const ObjectTemplate& look, MeshRenderer& renderer) {
  const auto source = look.Prototype().FindInChildren<MeshRenderer>(Search::kIncludeInactive);
  if (!source) return;
  renderer.SetMesh(source->SharedMesh());
  renderer.SetMaterial(source->SharedMaterial());
}

void ConsumerLoad::OnCreate() {
  _audioSource = GetObject().Add<AudioSourceComponent>();
}

void ConsumerLoad::OnStart() {
  const ObjectTemplate look = LoadLook(GetObject(), _idSave);
  // Looked up before the instance is made, so that it finds the original model and not its
  // replacement.
  const auto model = GetObject().FindInChildren<MeshRenderer>();
  if (!look || !model) return;
  _defaultSkin = model->GetObject();
  look.Instantiate(*_defaultSkin->Parent(), _defaultSkin->Position(), _defaultSkin->Rotation());
  _defaultSkin->SetActive(false);
}

void SideWalkConsumerLoad::OnEnable() {
  CopyLookToAll(LoadLook(GetObject(), _idSave), _meshes);
}

void WallConsumerLoad::OnEnable() {
  const auto land = GetObject().FindInParents<Land>();
  // The bare key is read only when there is no Land; a plot without a stored look does not fall
  // back to it.
  CopyLookToAll(land ? land->TryLoadPref(_idSave) : LoadUnscopedLook(_idSave), _meshes);
}

}  // namespace game
