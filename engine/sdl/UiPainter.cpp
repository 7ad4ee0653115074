/*
 * Draws interface items as textured quads, in two passes that each take their own kind: drawWorld
 * the world-space items, drawScreen the rest. Each item is turned into a texture, four corners and
 * a tint, and quad appends it to a vertex list that flush sends as one draw call when the texture
 * changes or the pass ends. Text textures are kept by content and layout, and endFrame, meant to
 * run once a frame, ages them out. Each pass returns its own number of draw calls.
 */
#include "engine/sdl/detail/UiPainter.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/sdl/detail/Shaders.h"

namespace eng {
namespace {

constexpr int kFloats = 9;  // x y z, u v, r g b a

struct Placement {
  glm::vec2 min, max;
};

// Where a text image of size (w, h) sits in its rectangle.
Placement place(const UiRect& r, float w, float h, TextAlignment a) {
  // The alignment values run row by row, three to a row, starting at the upper left: 5 is column
  // 2, row 1, so middle right. With y pointing up, the upper row hangs from max.y. A text 41 wide
  // centred in a rectangle from 0 to 100 gets x = 29.5, rounded to 30.
  const int index = static_cast<int>(a);
  const int column = index % 3, row = index / 3;  // upper, middle, lower
  float x = r.min.x, y = r.max.y - h;
  if (column == 1) x = r.min.x + (r.width() - w) * 0.5f;
  if (column == 2) x = r.max.x - w;
  if (row == 1) y = r.min.y + (r.height() - h) * 0.5f;
  if (row == 2) y = r.min.y;
  x = std::round(x);  // whole pixels keep glyphs sharp
  y = std::round(y);
  return {{x, y}, {x + w, y + h}};
}

// The lines of a text of several lines follow its horizontal alignment.
TextRasterizer::LineAlign linesOf(TextAlignment a) {
  const int column = static_cast<int>(a) % 3;
  return column == 1   ? TextRasterizer::LineAlign::Center
         : column == 2 ? TextRasterizer::LineAlign::Right
                       : TextRasterizer::LineAlign::Left;
}

}  // namespace

UiPainter::UiPainter(GpuTextures& textures)
    : textures_(textures), program_(shaders::uiVertex, shaders::uiFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // One vertex is 36 bytes: position at byte 0, texture coordinates at 12 (after 3 floats) and
  // colour at 20 (after 5). This layout must match kFloats, the order in quad and the locations in
  // uiVertex.
  const GLsizei stride = kFloats * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(20));
  glBindVertexArray(0);
}

// The OpenGL context must still be current here, as the names are deleted through it.
UiPainter::~UiPainter() {
  for (auto& [key, t] : texts_) glDeleteTextures(1, &t.id);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

// Pixels held by the item win over a texture path. A result of 0 means no texture, and the quad is
// then filled with its plain colour.
GLuint UiPainter::textureOf(const UiDrawItem& item) {
  if (item.pixels) return textures_.get(item.pixels);
  return item.texture.empty() ? 0 : textures_.file(item.texture);
}

// Finds or makes the texture of a text and marks it as used in this frame. The colour is not part
// of the key, because images are white and tinted by the vertices, so a colour change needs no new
// texture, while a new size, wrap width or line alignment does.
const UiPainter::TextTexture* UiPainter::text(const UiDrawItem& item, int size, int wrap) {
  const TextRasterizer::LineAlign lines = linesOf(item.alignment);
  const std::string key = item.font + '\x1f' + std::to_string(size) + '\x1f' +
                          std::to_string(wrap) + '\x1f' + std::to_string(static_cast<int>(lines)) +
                          '\x1f' + item.text;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    const TextImage image = rasterizer_.render(item.font, size, item.text, wrap, lines);
    // Nothing is stored for an empty image: the caller skips the item, and the next draw tries
    // again.
    if (image.width == 0) return nullptr;
    TextTexture t;
    glGenTextures(1, &t.id);
    // This may replace the binding while quads of another texture are still waiting; flush binds
    // its own texture again before drawing.
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.width = image.width;
    t.height = image.height;
    it = texts_.emplace(key, t).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

// Corners go around the quad from the one at uvMin: 0, 1 along u, 2 at uvMax, 3 along v. Quads
// keep their order in the list, so later items are drawn over earlier ones; alternating between
// two textures therefore costs a draw call per switch.
void UiPainter::quad(GLuint texture, const glm::vec3 c[4], glm::vec2 uvMin, glm::vec2 uvMax,
                     glm::vec4 color) {
  if (texture != batchTexture_) {  // a batch shares one texture
    flush();
    batchTexture_ = texture;
  }
  const glm::vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal; a quad adds 6 vertices, or 54 floats.
  for (int k : {0, 1, 2, 0, 2, 3})
    vertices_.insert(vertices_.end(), {c[k].x, c[k].y, c[k].z, uv[k].x, uv[k].y, color.r, color.g,
                                       color.b, color.a});
}

// Also runs at the end of each pass, because the waiting vertices belong to the matrix and blend
// state of that pass. An empty list costs no draw call.
void UiPainter::flush() {
  if (vertices_.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glUniform1i(program_.uniform("uHasTexture"), batchTexture_ != 0);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
  ++calls_;
  vertices_.clear();
}

int UiPainter::drawWorld(const std::vector<UiDrawItem>& items, const glm::mat4& viewProj) {
  calls_ = 0;
  program_.use();
  glUniformMatrix4fv(program_.uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(program_.uniform("uTexture"), 0);
  glBindVertexArray(vao_);
  glEnable(GL_DEPTH_TEST);
  // World items are hidden by nearer geometry but write no depth themselves, so their transparent
  // parts cannot cut holes in what is drawn later.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const UiDrawItem& item : items) {
    if (!item.worldSpace) continue;
    GLuint tex = 0;
    glm::vec3 corners[4] = {item.corners[0], item.corners[1], item.corners[2], item.corners[3]};
    glm::vec2 uvMin = item.uvMin, uvMax = item.uvMax;
    if (item.kind == UiDrawItem::Kind::Text) {
      // World texts: rasterised at a fixed size, fitted to the quad's height.
      const TextTexture* t = text(item, 48, 0);
      if (!t) continue;
      tex = t->id;
      const glm::vec3 right = glm::normalize(corners[1] - corners[0]);
      const glm::vec3 up = corners[3] - corners[0];
      // The width follows from the image's proportions: a 240x60 image at fontSize 0.5 becomes 2
      // units wide. The text starts at corner 0 and runs along the bottom edge, while its height
      // is the left edge of the quad.
      const float width = item.fontSize * static_cast<float>(t->width) / t->height;
      corners[1] = corners[0] + right * width;
      corners[2] = corners[1] + up;
      uvMin = {0, 0};
      uvMax = {1, 1};
    } else {
      tex = textureOf(item);
    }
    quad(tex, corners, uvMin, uvMax, item.color);
  }
  flush();
  // Depth writes must come back on, since glClear leaves the depth buffer untouched while they are
  // off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls_;
}

int UiPainter::drawScreen(const std::vector<UiDrawItem>& items, int width, int height) {
  calls_ = 0;
  program_.use();
  // Maps one unit to one pixel with the origin at the bottom left, the space that place and the
  // item rectangles use.
  const glm::mat4 pixels =
      glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  glUniformMatrix4fv(program_.uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(pixels));
  glUniform1i(program_.uniform("uTexture"), 0);
  glBindVertexArray(vao_);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const UiDrawItem& item : items) {
    if (item.worldSpace) continue;
    GLuint tex = 0;
    glm::vec2 lo = item.rect.min, hi = item.rect.max, uvMin = item.uvMin, uvMax = item.uvMax;
    if (item.kind == UiDrawItem::Kind::Text) {
      const int size = static_cast<int>(std::lround(item.fontSize));
      // Rounded up so that a fraction of a pixel does not force an extra line break: a width of
      // 119.2 wraps at 120. The text keeps its own image size and is only positioned in the
      // rectangle, never stretched to it.
      const int wrap = static_cast<int>(std::ceil(item.rect.width()));
      const TextTexture* t = text(item, size, wrap > 0 ? wrap : 0);
      if (!t) continue;
      tex = t->id;
      const Placement p = place(item.rect, static_cast<float>(t->width),
                                static_cast<float>(t->height), item.alignment);
      lo = p.min;
      hi = p.max;
      uvMin = {0, 0};
      uvMax = {1, 1};
    } else {
      tex = textureOf(item);
    }
    const glm::vec3 corners[4] = {
        {lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
    quad(tex, corners, uvMin, uvMax, item.color);
  }
  flush();
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  return calls_;
}

// Every 120th frame, textures unused for more than 120 frames are freed. One last used at frame
// 100 survives the sweep at 120 and goes at 240, so a texture stays between 121 and 240 frames
// after its last use.
void UiPainter::endFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > 120) {
      glDeleteTextures(1, &it->second.id);
      // erase returns the next entry, so the loop advances only in the other branch.
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
