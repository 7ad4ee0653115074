#pragma once
// The work the animated-texture components share: cutting a sprite sheet into
// one texture per frame once, and choosing the frame due at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Texture;
}

namespace effects {

using SpriteFrames = std::vector<std::shared_ptr<const eng::Texture>>;

// Why `sheet` cannot give `count` frames of a columns x rows grid, or empty
// when it can: no sheet, a grid without cells, more frames than cells, or
// cells smaller than a pixel.
std::string sheetProblem(const eng::Texture* sheet, int32_t columns, int32_t rows, int32_t count);

// Fills frames[0 .. count) from the top row of the grid down, each row left to
// right; a frame is a cell of (width / columns) x (height / rows) pixels, so
// the pixels the grid does not divide are left out at the right and the top.
// Needs an empty sheetProblem; frames keeps its other places.
void cutSheet(const eng::Texture& sheet, int32_t columns, int32_t rows, int32_t count,
              SpriteFrames& frames);

// The frame due at `now` (seconds) for an animation whose frame 0 was shown at
// `startTime`: (now - startTime) x framesPerSecond modulo the grid's cells.
// Reaching `count` starts the animation over: startTime becomes now, frame 0.
// -1 for a grid without cells or no frames.
int32_t frameDue(double now, float& startTime, int32_t framesPerSecond, int32_t columns,
                 int32_t rows, int32_t count);

}  // namespace effects
