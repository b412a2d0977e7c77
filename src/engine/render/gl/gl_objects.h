#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

// Only for the sources that draw. Everything here needs the GL context to be current, also when it is destroyed.
namespace engine {

/// Owns one GL object of the kind that `Generate` makes.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &_id); }
  GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
  }
  ~GlObject() { Delete(1, &_id); }

  GLuint Id() const { return _id; }

 private:
  GLuint _id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// The resource path of a file in content/shaders/.
std::string ShaderPath(std::string_view file);

class GlProgram {
 public:
  /// The sources come without a version line or default precisions. Throws with `name` and the compiler's words.
  GlProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  /// From content/shaders/`name`.vert and .frag.
  explicit GlProgram(const std::string& name);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  GLuint Id() const { return _id; }
  void Use() const { glUseProgram(_id); }
  GLint Location(const char* uniform) const { return glGetUniformLocation(_id, uniform); }

 private:
  GLuint _id = 0;
};

/// Feeds the vertex attribute at `location` from the bound array buffer. Integers arrive as shares of their range.
void SetVertexAttribute(GLuint location, GLint size, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace engine
