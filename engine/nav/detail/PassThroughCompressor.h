#pragma once
// Engine-private. The tile cache keeps its layers as they are: memory is
// cheap next to the time a real compressor costs on every obstacle change.
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace eng::detail {

class PassThroughCompressor : public dtTileCacheCompressor {
 public:
  int maxCompressedSize(int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                    int maxCompressedSize, int* compressedSize) override;
  dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                      int maxBufferSize, int* bufferSize) override;
};

}  // namespace eng::detail
