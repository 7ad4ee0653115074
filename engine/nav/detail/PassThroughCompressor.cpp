/*
 * Implements the tile cache's compressor interface with a bounded copy in both directions, so
 * stored bytes equal the layer's bytes.
 */
#include "engine/nav/detail/PassThroughCompressor.h"

#include <cstring>

namespace eng::detail {

namespace {
// A negative size or one above room fails before to or written is touched. Size 0 succeeds and
// reports 0 without calling memcpy, which must not be given null pointers.
dtStatus copy(const unsigned char* from, int size, unsigned char* to, int room, int* written) {
  if (size < 0 || size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
  if (size > 0) std::memcpy(to, from, static_cast<size_t>(size));
  *written = size;
  return DT_SUCCESS;
}
}  // namespace

dtStatus PassThroughCompressor::compress(const unsigned char* buffer, int bufferSize,
                                         unsigned char* compressed, int maxCompressedSize,
                                         int* compressedSize) {
  return copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, int compressedSize,
                                           unsigned char* buffer, int maxBufferSize,
                                           int* bufferSize) {
  return copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
}

}  // namespace eng::detail
