#include "game/effects/WaterAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"

ENG_COMPONENT(WaterAnim, order::Effects) {
  t.field("uvAnimationTileX", &WaterAnim::uvAnimationTileX, "columns of the sheet, 1+");
  t.field("uvAnimationTileY", &WaterAnim::uvAnimationTileY, "rows of the sheet, 1+");
  t.field("spriteCount", &WaterAnim::spriteCount, "frames, 1 to columns x rows");
  t.field("framesPerSecond", &WaterAnim::framesPerSecond, "frames a second");
  t.field("textureSize", &WaterAnim::textureSize, "tiling of the main texture");
  t.field("scrollSpeed", &WaterAnim::scrollSpeed, "texture offset change a second");
}

void WaterAnim::onStart() {
  _diffuseTexture.assign(size_t(spriteCount > 0 ? spriteCount : 0), nullptr);
  _transform = &transform();
  _startTime = float(world().time().time());
  rend = object().get<eng::MeshRenderer>();
  yValue = _transform->position().y;
  InitSpriteTexture();
}

void WaterAnim::InitSpriteTexture() {
  ready_ = false;
  const eng::Texture* sheet = rend ? rend->material.texture.get() : nullptr;
  std::string problem =
      rend ? effects::sheetProblem(sheet, uvAnimationTileX, uvAnimationTileY, spriteCount)
           : "the object has no renderer";
  if (!problem.empty()) {
    eng::log(object().path() + ": WaterAnim left still: " + problem);
    return;
  }
  effects::cutSheet(*sheet, uvAnimationTileX, uvAnimationTileY, spriteCount, _diffuseTexture);
  ready_ = true;
}

void WaterAnim::onUpdate() {
  if (!ready_ || !rend) return;
  const eng::Time& clock = world().time();
  const int32_t f = effects::frameDue(clock.time(), _startTime, framesPerSecond, uvAnimationTileX,
                                      uvAnimationTileY, spriteCount);
  if (f < 0 || size_t(f) >= _diffuseTexture.size()) return;  // the grid was changed since
  eng::Material& m = rend->material;
  m.textureScale = textureSize;
  currentOffset += scrollSpeed * clock.deltaTime();
  m.textureOffset = currentOffset;
  m.texture = _diffuseTexture[size_t(f)];
}
