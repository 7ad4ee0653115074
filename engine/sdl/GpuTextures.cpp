#include "engine/sdl/detail/GpuTextures.h"

#include <stb_image.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

GLuint make(int width, int height, const unsigned char* rgba, bool smooth) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return id;
}

}  // namespace

GpuTextures::~GpuTextures() {
  for (auto& [k, id] : files_) glDeleteTextures(1, &id);
  for (auto& [k, r] : runtime_) glDeleteTextures(1, &r.id);
  for (auto& [k, id] : images_) glDeleteTextures(1, &id);
}

GLuint GpuTextures::file(const std::string& resourcePath) {
  if (auto it = files_.find(resourcePath); it != files_.end()) return it->second;
  GLuint id = 0;
  if (auto path = Assets::resourcePath(resourcePath, AssetKind::Texture)) {
    stbi_set_flip_vertically_on_load(1);  // texture coordinates start at the bottom
    int w = 0, h = 0, n = 0;
    if (unsigned char* pixels = stbi_load(path->c_str(), &w, &h, &n, 4)) {
      id = make(w, h, pixels, true);
      stbi_image_free(pixels);
    } else {
      log("Renderer#texture unreadable: " + path->string());
    }
  } else {
    log("Renderer#no texture \"" + resourcePath + "\"");
  }
  files_[resourcePath] = id;
  return id;
}

GLuint GpuTextures::runtime(const std::shared_ptr<const Texture>& t) {
  Runtime& r = runtime_[t.get()];
  if (r.texture.expired() && r.id != 0) {  // a new texture at a freed address
    glDeleteTextures(1, &r.id);
    r = Runtime{};
  }
  if (r.id == 0) {
    r.texture = t;
    r.id = make(t->width(), t->height(), t->rgba().data(), t->smooth);
    r.version = t->version();
  } else if (r.version != t->version()) {
    glBindTexture(GL_TEXTURE_2D, r.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t->width(), t->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    t->rgba().data());
    r.version = t->version();
  }
  return r.id;
}

GLuint GpuTextures::image(const std::string& key, int width, int height,
                          const unsigned char* rgba) {
  if (auto it = images_.find(key); it != images_.end()) glDeleteTextures(1, &it->second);
  return images_[key] = make(width, height, rgba, true);
}

void GpuTextures::dropImage(const std::string& key) {
  if (auto it = images_.find(key); it != images_.end()) {
    glDeleteTextures(1, &it->second);
    images_.erase(it);
  }
}

void GpuTextures::collect() {
  for (auto it = runtime_.begin(); it != runtime_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = runtime_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
