#pragma once
// Engine-private: textures on the GPU, from files by resource path (loaded
// once) and from run-time Textures (uploaded once per applied change).
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Texture.h"

namespace eng {

class GpuTextures {
 public:
  ~GpuTextures();
  // 0 when the file is missing or unreadable (logged once).
  GLuint file(const std::string& resourcePath);
  GLuint runtime(const std::shared_ptr<const Texture>& texture);
  // An RGBA image made by the back end itself (text), replaced under the same key.
  GLuint image(const std::string& key, int width, int height, const unsigned char* rgba);
  void dropImage(const std::string& key);
  void collect();  // frees run-time textures nobody holds

 private:
  struct Runtime {
    std::weak_ptr<const Texture> texture;
    GLuint id = 0;
    uint64_t version = 0;
  };
  std::unordered_map<std::string, GLuint> files_;
  std::unordered_map<const Texture*, Runtime> runtime_;
  std::unordered_map<std::string, GLuint> images_;
};

}  // namespace eng
