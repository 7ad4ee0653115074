/*
 * Keeps a GL texture for each living Texture and brings it up to date when asked for it. get()
 * uploads pixels for a new texture or a changed serial, and only resets the filter when just the
 * smoothing flag differs. Entries are keyed by address and do not keep the texture alive;
 * collect() frees the expired ones.
 */
#include "engine/sdl/detail/GpuTextures.h"

namespace eng {

GpuTextures::~GpuTextures() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
}

GLuint GpuTextures::get(const std::shared_ptr<const Texture>& t) {
  auto [it, fresh] = entries_.try_emplace(t.get());
  Entry& e = it->second;
  if (!fresh && e.texture.expired()) {  // a new texture at a freed address
    glDeleteTextures(1, &e.id);
    e = Entry{};
    fresh = true;
  }
  if (fresh) {
    e.texture = t;
    glGenTextures(1, &e.id);
    upload(e, *t, true);
  } else if (e.serial != t->serial()) {
    upload(e, *t, false);
  } else if (e.smooth != t->smooth) {
    e.smooth = t->smooth;
    sample(e);
  }
  return e.id;
}

GLuint GpuTextures::file(const std::string& resourcePath) {
  auto it = files_.find(resourcePath);
  // A null result is remembered too, so a path that was not found gives 0 without another search.
  if (it == files_.end()) it = files_.emplace(resourcePath, Texture::find(resourcePath)).first;
  return it->second ? get(it->second) : 0;
}

void GpuTextures::upload(Entry& e, const Texture& t, bool fresh) {
  glBindTexture(GL_TEXTURE_2D, e.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.rgba().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  } else {  // a texture never changes its size
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    t.rgba().data());
  }
  ++uploads_;
  e.serial = t.serial();
  e.smooth = t.smooth;
  // Only level 0 was written, so any smaller levels are out of date; sample() rebuilds them if the
  // filter uses them.
  e.mipmaps = false;
  sample(e);
}

// Trilinear filtering needs both the quality setting and the texture's own flag; otherwise
// sampling is nearest. Mipmaps are built only when first needed and reused when the filter is
// switched back.
void GpuTextures::sample(Entry& e) {
  const bool mipmapped = trilinear_ && e.smooth;
  glBindTexture(GL_TEXTURE_2D, e.id);
  if (mipmapped && !e.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    e.mipmaps = true;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mipmapped ? GL_LINEAR : GL_NEAREST);
}

void GpuTextures::setQuality(int level) {
  const bool trilinear = level >= 2;
  // The renderer calls this every frame, so an unchanged setting must cost nothing.
  if (trilinear == trilinear_) return;
  trilinear_ = trilinear;
  for (auto& [key, e] : entries_)
    if (!e.texture.expired()) sample(e);
}

GLuint GpuTextures::idOf(const Texture& texture) const {
  auto it = entries_.find(&texture);
  // The address may belong to a texture that is gone, so an expired entry counts as none.
  return it == entries_.end() || it->second.texture.expired() ? 0 : it->second.id;
}

void GpuTextures::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
