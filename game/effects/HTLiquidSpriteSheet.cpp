/*
 * Plays a sprite sheet through the shared helpers effects::cutFramesOf and effects::showFrameDue,
 * which are handed the component itself. The start takes the renderer and makes room for the
 * frames before cutting, then notes the time. The result of the cut is kept in ready_, and without
 * it the updates leave the material alone.
 */
#include "game/effects/HTLiquidSpriteSheet.h"

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/effects/SpriteSheetAnimation.h"

ENG_COMPONENT(HTLiquidSpriteSheet, order::Effects) {
  t.field("uvAnimationTileX", &HTLiquidSpriteSheet::uvAnimationTileX, "columns of the sheet, 1+");
  t.field("uvAnimationTileY", &HTLiquidSpriteSheet::uvAnimationTileY, "rows of the sheet, 1+");
  t.field("spriteCount", &HTLiquidSpriteSheet::spriteCount, "frames, 1 to columns x rows");
  t.field("framesPerSecond", &HTLiquidSpriteSheet::framesPerSecond, "frames a second");
  t.field("textureSize", &HTLiquidSpriteSheet::textureSize, "tiling of the main texture");
  t.field("scrollSpeed", &HTLiquidSpriteSheet::scrollSpeed, "texture offset change a second");
}

void HTLiquidSpriteSheet::onStart() {
  _renderer = object().get<eng::MeshRenderer>();
  // A negative count is taken as 0, since the cast to size_t would turn it into a huge length.
  _diffuseTexture.assign(size_t(spriteCount > 0 ? spriteCount : 0), nullptr);
  InitSpriteTexture();
  _startTime = float(world().time().time());
}

void HTLiquidSpriteSheet::InitSpriteTexture() {
  ready_ = effects::cutFramesOf(*this, _renderer.get(), "HTLiquidSpriteSheet");
}

void HTLiquidSpriteSheet::onUpdate() {
  // The renderer is tested each frame as well, because the reference can become empty after a good
  // cut.
  if (ready_ && _renderer) effects::showFrameDue(*this, *_renderer, world().time());
}
