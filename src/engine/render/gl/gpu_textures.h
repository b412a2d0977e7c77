#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/texture.h"

namespace engine {

class Portrait;

/// The GL copies of textures, each kept for as long as its texture lives.
class GpuTextures {
 public:
  /// Binds the texture to the active unit, uploading what has changed, and returns its GL name. Null is white.
  GLuint Bind(const TexturePtr& texture);

  /// The portraits that were bound while still blank; asking forgets them.
  std::vector<std::shared_ptr<Portrait>> TakeBlankPortraits();
  void ForgetUnused();
  /// How many textures were uploaded since the last call.
  int TakeUploads() { return std::exchange(_uploads, 0); }

 private:
  struct Copy {
    GlTexture texture;
    int revision = -1;
  };

  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
  std::vector<std::shared_ptr<Portrait>> _blankPortraits;
  TexturePtr _white = std::make_shared<Texture>(1, 1);
  int _uploads = 0;
};

}  // namespace engine
