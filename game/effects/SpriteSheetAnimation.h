#pragma once
// The start and per-frame steps that HTLiquidSpriteSheet and WaterAnim share,
// written once over their common fields (_diffuseTexture, the grid, the
// speeds, _startTime, currentOffset). Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/effects/SpriteSheet.h"

namespace effects {

// Logs, with the object's path, why its sheet stays still.
void logStill(const eng::Object& object, std::string_view kind, const std::string& problem);

// Cuts the animation's frames from the renderer's main texture; false (logged)
// when there is no renderer or the sheet cannot be cut.
template <class Animation>
bool cutFramesOf(Animation& a, const eng::MeshRenderer* renderer, std::string_view kind) {
  const eng::Texture* sheet = renderer ? renderer->material.texture.get() : nullptr;
  const std::string problem =
      renderer ? sheetProblem(sheet, a.uvAnimationTileX, a.uvAnimationTileY, a.spriteCount)
               : "the object has no renderer";
  if (!problem.empty()) {
    logStill(a.object(), kind, problem);
    return false;
  }
  cutSheet(*sheet, a.uvAnimationTileX, a.uvAnimationTileY, a.spriteCount, a._diffuseTexture);
  return true;
}

// Shows the frame due now, scrolls by the frame time and sets the tiling:
// only a texture reference and two material properties change.
template <class Animation>
void showFrameDue(Animation& a, eng::MeshRenderer& renderer, const eng::Time& clock) {
  const int32_t f = frameDue(clock.time(), a._startTime, a.framesPerSecond, a.uvAnimationTileX,
                             a.uvAnimationTileY, a.spriteCount);
  if (f < 0 || size_t(f) >= a._diffuseTexture.size()) return;  // the grid was changed since
  eng::Material& m = renderer.material;
  m.textureScale = a.textureSize;
  a.currentOffset += a.scrollSpeed * clock.deltaTime();
  m.textureOffset = a.currentOffset;
  m.texture = a._diffuseTexture[size_t(f)];
}

}  // namespace effects
