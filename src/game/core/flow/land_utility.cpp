/*
 * Copies the meshes that a house's build phases switch on into a new child of this object, one
 * part for each look, tagged with its phase's key. The sources are only read.
 */
#include "game/core/flow/land_utility.h"

#include "engine/render/mesh_renderer.h"
#include "game/building/framework/build_phase.h"
#include "game/building/framework/saver_phase.h"

namespace game {

using namespace engine;

namespace {

void CopyLook(const Object& look, TypePhaseKey key, Object& parent, const MaterialPtr& material) {
  Object& part = parent.AddChild(TypePhaseKeyConverter::ToString(key));
  part.Add<AssotioationTypePhaseKey>().SetKeyPhase(key);
  for (const Ref<MeshRenderer>& renderer : look.FindAllInChildren<MeshRenderer>(Search::kIncludeInactive)) {
    const Object& source = renderer->GetObject();
    Object& copy = part.AddChild(source.Name());
    copy.SetPose(source.Position(), source.Rotation());
    // World scale flattens the source's nesting: a mesh of 0.5 under a parent of 2 gets 1. The
    // size matches only while the copy's parents are unscaled.
    copy.SetLocalScale(source.WorldScale());
    ShowMesh(copy, renderer->SharedMesh(), material ? material : renderer->SharedMaterial())->_tint = renderer->_tint;
  }
}

}  // namespace

void LandUtility::CopySources(const std::string& suffix, const MaterialPtr& material) const {
  for (const Ref<Object>& source : _sourceobjects) {
    Object& house = GetObject().AddChild(GetObject().Name() + suffix);
    for (const Ref<SwitcherObject>& switcher : source->FindAllInChildren<SwitcherObject>(Search::kIncludeInactive)) {
      const Ref<BuildPhase> phase = switcher->GetObject().Find<BuildPhase>();
      // Without a phase there is no key to tag the part with.
      if (!phase) continue;
      for (const Ref<Object>& look : switcher->ObjectsToEnable()) CopyLook(*look, phase->KeyPhase(), house, material);
    }
  }
}

}  // namespace game
