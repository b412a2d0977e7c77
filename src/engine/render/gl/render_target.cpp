/*
 * Sets up the framebuffers that frames and shadows are drawn into. A picture goes from `Begin`
 * through drawing to `Resolve`, and only then can `CopyToWindow` or `ReadPixels` see it, as both
 * read the plain buffer.
 */
#include "engine/render/gl/render_target.h"

#include <utility>
#include <vector>

#include "engine/render/shadow_area.h"

namespace engine {
namespace {

constexpr GLsizei kSamples = 4;  ///< Every GL ES 3 driver has this many.

}  // namespace

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height) {
  const auto attach = [width, height](const GlRenderbuffer& buffer, GLenum attachment, GLenum format, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, _sampled.Id());
  attach(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
  attach(_sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
  glBindFramebuffer(GL_FRAMEBUFFER, _plain.Id());
  // Zero samples makes an ordinary buffer. It needs no depth, since it only receives finished
  // colours.
  attach(_plainColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
}

void RenderTarget::Begin(Color clear) const {
  glBindFramebuffer(GL_FRAMEBUFFER, _sampled.Id());
  glViewport(0, 0, _width, _height);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Resolve() const {
  Copy(_sampled.Id(), _plain.Id());
}

void RenderTarget::CopyToWindow() const {
  // Framebuffer 0 is the window's. The copy is not scaled, so it fills the window only if the
  // sizes agree.
  Copy(_plain.Id(), 0);
}

Texture RenderTarget::ReadPixels() const {
  std::vector<Pixel> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
  // `glReadPixels` cannot read a multisampled framebuffer. The rows arrive from the bottom up.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain.Id());
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return {_width, _height, std::move(pixels)};
}

void RenderTarget::Copy(GLuint from, GLuint to) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Resolving samples requires equal rectangles on both sides, which is why one size serves for
  // both.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // This binds the target for reading and drawing alike, so later draws land in it.
  glBindFramebuffer(GL_FRAMEBUFFER, to);
}

ShadowMap::ShadowMap() {
  BindForReading();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
  // There is only one level, so the default filter with mipmaps is replaced.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup now returns the result of a depth comparison instead of the depth, which calls for a
  // shadow sampler in the shader.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths.Id(), 0);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  // The clear obeys the depth mask, so depth writes must be on.
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
