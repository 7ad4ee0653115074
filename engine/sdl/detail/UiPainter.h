#pragma once
// Engine-private: draws the interface's draw list: world-space quads with
// the scene (life bars), then screen rectangles and texts over it.
#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/detail/GlProgram.h"
#include "engine/sdl/detail/GpuTextures.h"
#include "engine/sdl/detail/TextRasterizer.h"
#include "engine/ui/UiDrawItem.h"

namespace eng {

class UiPainter {
 public:
  explicit UiPainter(GpuTextures& textures);
  ~UiPainter();

  // Returns the draw calls made.
  int drawWorld(const std::vector<UiDrawItem>& items, const glm::mat4& viewProj);
  int drawScreen(const std::vector<UiDrawItem>& items, int width, int height);
  void endFrame();  // forgets texts not drawn for a while

 private:
  struct TextTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  const TextTexture* text(const UiDrawItem& item, int pixelSize, int wrapWidth);
  // Adds a quad to the batch, drawing the batch first when the texture changes.
  void quad(GLuint texture, const glm::vec3 corners[4], glm::vec2 uvMin, glm::vec2 uvMax,
            glm::vec4 color);
  void flush();
  GLuint textureOf(const UiDrawItem& item);

  GpuTextures& textures_;
  TextRasterizer rasterizer_;
  GlProgram program_;
  GLuint vao_ = 0, buffer_ = 0;
  std::vector<float> vertices_;  // x y z, u v, r g b a
  GLuint batchTexture_ = 0;      // texture of the quads waiting in vertices_
  int calls_ = 0;
  std::unordered_map<std::string, TextTexture> texts_;
  uint64_t frame_ = 0;
};

}  // namespace eng
