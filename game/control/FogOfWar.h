#pragma once
// The fog of war: a plane over the map whose texture is cleared, cell by cell
// and for good, where the player's units have been. The grid of seen flags is
// process-wide; units mark it, the fog plane redraws it every 0.3 s. Main
// thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Texture.h"

namespace eng {
class MeshRenderer;
}

// Seen flags, indexed [column, row]; cell [i, j] is texel (i, j) of the fog texture.
class FogGrid {
 public:
  FogGrid() = default;
  FogGrid(int width, int height) : width_(width), height_(height), seen_(size_t(width) * height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return seen_.empty(); }
  bool contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < width_ && row < height_;
  }
  bool get(int column, int row) const { return seen_[index(column, row)] != 0; }
  void set(int column, int row, bool value = true) { seen_[index(column, row)] = value ? 1 : 0; }

 private:
  size_t index(int column, int row) const { return size_t(row) * size_t(width_) + size_t(column); }
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> seen_;
};

class FogOfWar : public eng::Behaviour {
 public:
  static inline FogGrid tabPixel;     // empty until a fog plane exists
  static inline glm::vec2 offset{0};  // half the plane's local x and y scale
  static inline int32_t scale = 0;    // world units per cell; marks need at least 1

  // Everything counts as visible: the fog only hides, it never decides.
  static bool IsVisible(glm::vec3 position);
  // The cell of a world position (x, z), truncated toward zero. False when no
  // usable grid exists (no fog plane yet, or a scale below 1).
  static bool cellOf(glm::vec3 position, int& column, int& row);
  // Marks a cell seen; a cell outside the grid, or with no grid, is skipped.
  static void markSeen(int column, int row);

  std::shared_ptr<const eng::Texture> fogOfWar;  // the fog image, from the scene
  std::shared_ptr<eng::Texture> newTex;          // private copy of it that the plane shows
  FogGrid tabPixelOld;                           // the flags newTex shows
  eng::Ref<eng::MeshRenderer> _renderer;         // the plane's renderer
  bool calculate = false;                        // the last redraw cleared at least one texel
  float wait = 0.3f;                             // seconds between redraws

  // Places the plane, makes the grids for its texture and clears the camp's block.
  void onCreate() override;
  // A plane hidden and shown again goes on redrawing.
  void onEnable() override;
  // Redraws every `wait` seconds for as long as the plane is shown.
  eng::Sequence Routine();

 private:
  // Clears the texels whose flags were set since the last pass; uploads once if any.
  void redraw();
  bool redrawing_ = false;  // a Routine is under way
};
