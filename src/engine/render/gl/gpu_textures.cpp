/*
 * Keeps one GL texture per engine texture and uploads the pixels again whenever the revision
 * differs from the uploaded one.
 */
#include "engine/render/gl/gpu_textures.h"

#include <algorithm>
#include <utility>

#include "engine/render/portrait.h"

namespace engine {
namespace {

void Upload(const Texture& texture) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
  const GLint wrap = texture._repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture._hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (texture._hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

GLuint GpuTextures::Bind(const TexturePtr& texture) {
  const TexturePtr& shown = texture ? texture : _white;
  // A new entry starts at revision -1, which makes its first bind upload.
  Copy& copy = _copies[shown];
  glBindTexture(GL_TEXTURE_2D, copy.texture.Id());
  if (copy.revision != shown->Revision()) {
    copy.revision = shown->Revision();
    Upload(*shown);
    ++_uploads;
    // This is checked only on an upload, so a blank portrait is listed once per revision and not
    // at every bind.
    if (auto portrait = std::dynamic_pointer_cast<Portrait>(shown); portrait && portrait->IsBlank()) {
      _blankPortraits.push_back(std::move(portrait));
    }
  }
  return copy.texture.Id();
}

std::vector<std::shared_ptr<Portrait>> GpuTextures::TakeBlankPortraits() {
  return std::exchange(_blankPortraits, {});
}

void GpuTextures::ForgetUnused() {
  // The keys are ordered by owner, which still works after a texture has expired.
  std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace engine
