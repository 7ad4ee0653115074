#pragma once
// Engine-private: a linked OpenGL shader program.
#include <epoxy/gl.h>

#include <string>

namespace eng {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);  // throws with the GL log
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace eng
