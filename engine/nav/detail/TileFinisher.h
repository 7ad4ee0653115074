#pragma once
// Engine-private. Runs on every polygon tile the tile cache builds: flags the
// walkable polygons (Detour's queries skip polygons without flags) and gives
// each polygon a height detail mesh sampled from the tile's own heightfield.
// Without it the tile cache's polygons are flat across a whole tile, and on
// hills agents float or sink by metres.
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <vector>

namespace eng::detail {

inline constexpr unsigned char kWalkableArea = 0;  // area 0: bit 1 of an area mask
inline constexpr unsigned short kWalkFlag = 1;

class TileFinisher : public dtTileCacheMeshProcess {
 public:
  // The cache whose layers give the heights (set once it is made).
  void attach(dtTileCache* cache, dtTileCacheCompressor* compressor);
  void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override;

 private:
  void addDetail(const dtNavMeshCreateParams& params, const dtTileCacheLayer& layer);

  dtTileCache* cache_ = nullptr;
  dtTileCacheCompressor* compressor_ = nullptr;
  dtTileCacheAlloc alloc_;
  // Detail data of the tile being built; Detour copies it before the next one.
  std::vector<unsigned int> meshes_;
  std::vector<float> verts_;
  std::vector<unsigned char> tris_;
};

}  // namespace eng::detail
