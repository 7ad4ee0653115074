/*
 * Compiles a vertex and a fragment shader and links them into a program that lives as long as its
 * object. Failures throw with the driver's log in the message.
 */
#include "engine/sdl/detail/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace eng {
namespace {

GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra zero byte keeps the text terminated even when the driver reports a length of 0.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + text.data());
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char text[1024] = {};
    glGetProgramInfoLog(id_, sizeof text, nullptr, text);
    // The destructor does not run when a constructor throws, so the program is deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shaders do not link: ") + text);
  }
}

GlProgram::~GlProgram() {
  glDeleteProgram(id_);
}

}  // namespace eng
