#include "engine/render/drawable.h"

#include <vector>

#include "engine/core/runtime.h"

namespace engine {
namespace {

/// In no order, so that one of thousands can leave at once.
struct ShownDrawables {
  std::vector<Drawable*> all;
};

}  // namespace

void Drawable::AddAllTo(DrawList& list) {
  for (const Drawable* drawable : Slot<ShownDrawables>().all) drawable->AddTo(list);
}

void Drawable::OnEnable() {
  std::vector<Drawable*>& shown = Slot<ShownDrawables>().all;
  _place = shown.size();
  shown.push_back(this);
}

void Drawable::OnDisable() {
  std::vector<Drawable*>& shown = Slot<ShownDrawables>().all;
  shown.back()->_place = _place;
  shown[_place] = shown.back();
  shown.pop_back();
}

}  // namespace engine
