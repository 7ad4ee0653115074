/*
 * Checks a sprite sheet's grid, cuts it into one texture per frame, and later picks the frame for
 * a given time. The check has to come first, since cutting divides by the column and row counts
 * without testing them. The caller keeps the frames and the start time, so nothing is stored here.
 */
#include "game/effects/SpriteSheet.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "game/effects/SpriteSheetAnimation.h"

namespace effects {

std::string sheetProblem(const eng::Texture* sheet, int32_t columns, int32_t rows, int32_t count) {
  if (!sheet) return "the material has no texture";
  if (columns <= 0 || rows <= 0)
    return "a grid of " + std::to_string(columns) + " x " + std::to_string(rows) + " has no cells";
  // The product is taken in 64 bits, so two large counts cannot overflow it.
  if (count <= 0 || int64_t(count) > int64_t(columns) * rows)
    return std::to_string(count) + " frames do not fit a grid of " + std::to_string(columns) +
           " x " + std::to_string(rows);
  if (sheet->width() / columns == 0 || sheet->height() / rows == 0)
    return "a texture of " + std::to_string(sheet->width()) + " x " +
           std::to_string(sheet->height()) + " pixels is smaller than its grid";
  return {};
}

void cutSheet(const eng::Texture& sheet, int32_t columns, int32_t rows, int32_t count,
              SpriteFrames& frames) {
  const int w = sheet.width() / columns;
  const int h = sheet.height() / rows;
  if (frames.size() < size_t(count)) frames.resize(size_t(count));
  // With 2 rows of 32 pixels, row 1 starts at y = 32 and gives the first frames, then row 0 at y =
  // 0.
  int32_t made = 0;
  // Pixel rows count from the bottom: the top row of cells is the last.
  for (int32_t row = rows - 1; row >= 0 && made < count; --row)
    for (int32_t column = 0; column < columns && made < count; ++column) {
      auto frame = std::make_shared<eng::Texture>(sheet.region(column * w, row * h, w, h));
      frame->smooth = sheet.smooth;
      frame->apply();
      frames[size_t(made++)] = std::move(frame);
    }
}

int32_t frameDue(double now, float& startTime, int32_t framesPerSecond, int32_t columns,
                 int32_t rows, int32_t count) {
  if (columns <= 0 || rows <= 0 || count <= 0) return -1;
  const double cells = double(columns) * double(rows);
  double f = std::fmod((now - double(startTime)) * double(framesPerSecond), cells);
  if (f < 0) f += cells;  // a clock set back before the start
  // Only reached when the grid has spare cells: for 12 frames in a 4 x 4 grid, 12.3 restarts at 0.
  // With 16 frames the modulo alone wraps the count.
  if (std::floor(f) >= double(count)) {
    startTime = float(now);
    f = 0;
  }
  return int32_t(f);
}

void logStill(const eng::Object& object, std::string_view kind, const std::string& problem) {
  std::string line = object.path();
  line.append(": ").append(kind).append(" left still: ").append(problem);
  eng::log(line);
}

}  // namespace effects
