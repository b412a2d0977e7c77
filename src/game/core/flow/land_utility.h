#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace game {

/// A designer's tool that makes a marker's looks from what a house's phases show once they are complete. Each call adds
/// one child for each source, with a part for each thing shown.
class LandUtility : public engine::Component {
 public:
  // Set by the scene.
  engine::MaterialPtr _material;  ///< The ghost's.
  std::vector<engine::Ref<engine::Object>> _sourceobjects;

  void CreateShadow() const { CopySources("_blue", _material); }
  void CreateCompleteRender() const { CopySources("completeRender", nullptr); }

 private:
  /// Without a material the copies keep their own.
  void CopySources(const std::string& suffix, const engine::MaterialPtr& material) const;
};

}  // namespace game
