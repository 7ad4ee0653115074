#pragma once
// Engine-private: Textures on the GPU. A texture goes up at its first use and
// again only when its serial has moved (an applied change), never every frame.
// Sampling follows the quality level: at 2 and above smooth textures are
// trilinear (linear filtering between mipmaps); below they are nearest, without
// mipmaps, like textures that are not smooth at any level.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Texture.h"

namespace eng {

class GpuTextures {
 public:
  ~GpuTextures();
  // The texture's GL name, uploaded first if it is new or changed.
  GLuint get(const std::shared_ptr<const Texture>& texture);
  // A texture by resource path; 0 when it cannot be loaded (logged once).
  GLuint file(const std::string& resourcePath);
  // Samples every texture, those already uploaded too, as quality level `level` asks.
  void setQuality(int level);
  void collect();  // frees textures nobody holds

  // For tests: image uploads so far (whole images and changes), and the GL name
  // of a texture (0 while it is not on the GPU).
  uint64_t uploads() const { return uploads_; }
  GLuint idOf(const Texture& texture) const;

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    GLuint id = 0;
    uint64_t serial = 0;   // of the pixels on the GPU
    bool smooth = false;   // what the sampling was set for
    bool mipmaps = false;  // levels below 0 match the pixels
  };
  void upload(Entry& e, const Texture& t, bool fresh);
  void sample(Entry& e);

  std::unordered_map<const Texture*, Entry> entries_;
  std::unordered_map<std::string, std::shared_ptr<const Texture>> files_;  // null: unloadable
  bool trilinear_ = true;  // quality level 2 and above
  uint64_t uploads_ = 0;
};

}  // namespace eng
