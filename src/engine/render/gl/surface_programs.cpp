/*
 * Puts surface shaders together from shared and per-surface files, compiles each variant when an
 * item first needs it, and feeds its uniforms from the item. `For` picks or builds the program,
 * and `Use` then binds it with the item's values and textures. Uniforms are discovered from the
 * linked program, so a surface can add its own without a change here.
 */
#include "engine/render/gl/surface_programs.h"

#include <array>
#include <initializer_list>
#include <stdexcept>

#include "platform/log.h"
#include "platform/resources.h"
#include "engine/render/gl/gpu_textures.h"

namespace engine {
namespace {

constexpr const char* kPlainSurface = "lit";

/// The files, one after the other, behind the frame's values.
std::string Source(std::initializer_list<std::string> files) {
  std::string source = platform::ReadResource(ShaderPath("frame.glsl"));
  for (const std::string& file : files) {
    // Restarting the count makes the compiler's line numbers match the lines of the single file.
    source += "#line 1\n" + platform::ReadResource(ShaderPath(file));
  }
  return source;
}

// Each stage falls back by itself: a surface with only a .frag file gets the plain surface's
// .vert.
std::string SurfaceFile(const std::string& surface, const char* extension) {
  const std::string own = "surfaces/" + surface + extension;
  return platform::ResourceExists(ShaderPath(own)) ? own : std::string("surfaces/") + kPlainSurface + extension;
}

std::unique_ptr<SurfaceProgram> Compile(const std::string& surface, SurfacePass pass, bool hasMainTexture) {
  const std::string displace = SurfaceFile(surface, ".vert");
  const std::string shade = SurfaceFile(surface, ".frag");
  // One missing file is fine, but with both missing the name is most likely wrong and would
  // otherwise pass for the plain surface unnoticed.
  if (surface != kPlainSurface && displace == SurfaceFile(kPlainSurface, ".vert") &&
      shade == SurfaceFile(kPlainSurface, ".frag")) {
    throw std::runtime_error("There is no surface shader '" + surface + "'");
  }
  if (pass == SurfacePass::kColor) {
    // The define goes ahead of all the files, so each of them can test it.
    const std::string variant = hasMainTexture ? "#define HAS_MAIN_TEXTURE\n" : "";
    return std::make_unique<SurfaceProgram>(
        surface, Source({"instance.glsl", "face_light.glsl", displace, "surface.vert"}),
        variant + Source({"face_light.glsl", "lighting.glsl", shade, "surface.frag"}));
  }
  const std::string name = pass == SurfacePass::kShadow ? "shadow" : "outline";
  return std::make_unique<SurfaceProgram>(surface, Source({"instance.glsl", displace, name + ".vert"}),
                                          Source({name + ".frag"}));
}

}  // namespace

// The item's own values win over the material's, and those over the global ones. The result is
// null if none has the property.
const ShaderValues::Value* FindShaderValue(const DrawItem& item, ShaderProperty property) {
  const ShaderValues::Value* value = item.ownValues != nullptr ? item.ownValues->Find(property) : nullptr;
  value = value != nullptr ? value : item.material->Find(property);
  return value != nullptr ? value : GlobalShaderValues().Find(property);
}

SurfaceProgram::SurfaceProgram(const std::string& name, const std::string& vertexSource,
                               const std::string& fragmentSource)
    : _program(name, vertexSource, fragmentSource), _colorLocation(_program.Location("uColor")) {
  const GLuint id = _program.Id();
  glUniformBlockBinding(id, glGetUniformBlockIndex(id, "Frame"), kFrameBinding);
  // `glUniform1i` writes to the program in use, so this must come first.
  _program.Use();
  glUniform1i(_program.Location("uShadowMap"), kShadowMapUnit);

  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
    std::array<char, 128> uniform{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, index, uniform.size(), nullptr, &size, &type, uniform.data());
    // Members of uniform blocks are listed as active too, but their location is -1. The colour is
    // left out because `Use` sets it from the material.
    if (const GLint location = _program.Location(uniform.data()); location >= 0 && location != _colorLocation) {
      _uniforms.push_back({uniform.data(), type, location});
    }
  }
}

void SurfaceProgram::Use(const DrawItem& item, GpuTextures& textures) const {
  Use();
  const Color color = item.material->color;
  glUniform4f(_colorLocation, color.r, color.g, color.b, color.a);
  // Textures take the units after the shadow map's, which stays bound. The first one gets
  // `kShadowMapUnit` + 1.
  GLint unit = kShadowMapUnit;
  for (const Uniform& uniform : _uniforms) {
    const ShaderValues::Value* value = FindShaderValue(item, {uniform.name});
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.location, ValueOrZero<float>(value));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      const auto vector = ValueOrZero<Vec4>(value);
      glUniform4f(uniform.location, vector.x, vector.y, vector.z, vector.w);
    } else if (uniform.type == GL_SAMPLER_2D) {
      // Only plain 2D samplers get a unit here; a shadow sampler has another type and keeps the
      // one set in the constructor.
      glUniform1i(uniform.location, ++unit);
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      textures.Bind(ValueOrZero<TexturePtr>(value));
    }
  }
}

SurfacePrograms::SurfacePrograms()
    : _sky("sky", Source({"sky.vert"}), Source({"face_light.glsl", "lighting.glsl", "sky.frag"})) {}

const SurfaceProgram& SurfacePrograms::For(const DrawItem& item, SurfacePass pass) {
  // The other passes do not use the main texture define, so they share one program whether there
  // is a texture or not.
  const bool hasMainTexture = pass == SurfacePass::kColor && FindShaderValue(item, kMainTexture) != nullptr;
  // This makes an empty slot for a new key, which is filled below.
  std::unique_ptr<SurfaceProgram>& program = _programs[{item.material->shader, pass, hasMainTexture}];
  if (!program) {
    try {
      program = Compile(item.material->shader, pass, hasMainTexture);
    } catch (const std::runtime_error& error) {
      platform::LogError(error.what());
      // The substitute is kept under the failing surface's key, so the error is logged once per
      // variant and not every frame. If the plain surface fails as well, the exception reaches the
      // caller.
      program = Compile(kPlainSurface, pass, hasMainTexture);
    }
  }
  return *program;
}

}  // namespace engine
