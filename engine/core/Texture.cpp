/*
 * Keeps RGBA images as four bytes a pixel and decodes image files into that layout. load()
 * resolves a path, looks in the cache by file and decodes on a miss; find() wraps it and turns a
 * LoadError into null. Pixel writes raise the changed flag only where bytes differ, and apply()
 * turns that flag into one step of the serial.
 */
#include "engine/core/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Clamps first, then rounds to the nearest: 0.5 gives 127.5, which becomes 128.
uint8_t toByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// By file, so that two asset roots never share an entry.
std::map<std::string, std::shared_ptr<const Texture>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const Texture>, std::less<>> c;
  return c;
}

// Call it straight after the stb call that failed, since stb keeps only the latest reason.
std::string failure() {
  const char* reason = stbi_failure_reason();
  return std::string(": not a readable image (") + (reason ? reason : "unknown reason") + ")";
}

}  // namespace

Texture::Texture(int width, int height, glm::vec4 fill) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
    throw std::invalid_argument("texture size must be 1 to " + std::to_string(maxSide) +
                                " pixels a side");
  // The cast comes first, so the whole product is worked out in size_t. The new bytes are zero, so
  // the default fill finds nothing to write.
  rgba_.resize(static_cast<size_t>(width) * height * 4);
  this->fill(fill);
  changed_ = false;  // the first upload sends what the texture was made with
}

// Decodes a PNG into a texture whose rows run from the bottom.
std::shared_ptr<const Texture> Texture::decode(const std::filesystem::path& file) {
  const std::string shown = Assets::display(file);
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw LoadError(shown + ": cannot be read");
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // stb takes the length as an int, so the cast below needs this limit.
  if (bytes.size() > INT32_MAX) throw LoadError(shown + ": too large a file");
  const int size = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // The size first, so that a huge image is refused before it is decoded.
  if (!stbi_info_from_memory(bytes.data(), size, &w, &h, &channels))
    throw LoadError(shown + failure());
  if (w > Texture::maxSide || h > Texture::maxSide)
    throw LoadError(shown + ": " + std::to_string(w) + " x " + std::to_string(h) +
                    " pixels, more than " + std::to_string(Texture::maxSide) + " a side");
  // Asks for 4 channels whatever the file holds, so a row is w * 4 bytes. The unique_ptr frees the
  // pixels even if making the texture throws.
  const std::unique_ptr<unsigned char, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes.data(), size, &w, &h, &channels, 4), stbi_image_free);
  if (!pixels) throw LoadError(shown + failure());
  auto texture = std::make_shared<Texture>(w, h);
  // Files list their rows from the top; textures keep them from the bottom.
  const size_t stride = static_cast<size_t>(w) * 4;
  // With h = 3, row 0 takes file row 2, row 1 takes row 1 and row 2 takes row 0. The bytes are
  // written directly, so changed_ stays false and the serial stays 1.
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.get() + stride * (h - 1 - y), stride,
                texture->rgba_.begin() + static_cast<std::ptrdiff_t>(stride * y));
  return texture;
}

std::shared_ptr<const Texture> Texture::load(std::string_view resourcePath) {
  const std::string path(resourcePath);
  const auto file = Assets::resourcePath(path, AssetKind::Texture);
  if (!file) throw LoadError("no texture \"" + path + "\" (resources/" + path + ".png)");
  // Normalising lets two spellings of one path, such as a/./b and a/b, share an entry.
  const std::string key = file->lexically_normal().string();
  if (auto it = cache().find(key); it != cache().end()) return it->second;
  std::shared_ptr<const Texture> texture = decode(*file);
  cache()[key] = texture;
  return texture;
}

std::shared_ptr<const Texture> Texture::find(std::string_view resourcePath) {
  try {
    return load(resourcePath);
  } catch (const LoadError& e) {
    // insert() reports true only for a path not seen before. The load itself is tried again on
    // each call, so a file that turns up later is still found.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(resourcePath)).second) log(std::string("Texture#") + e.what());
    return nullptr;
  }
}

void Texture::setPixel(int x, int y, glm::vec4 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Byte offset of the pixel: in a texture 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 = 92.
  uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
  const uint8_t b[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  // Writing the colour already there leaves changed_ alone, so it causes no new upload.
  if (std::equal(b, b + 4, p)) return;
  std::copy(b, b + 4, p);
  changed_ = true;
}

glm::vec4 Texture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
  const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::fill(glm::vec4 c) {
  const uint8_t b[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
  for (size_t i = 0; i < rgba_.size(); i += 4) {
    if (std::equal(b, b + 4, &rgba_[i])) continue;
    std::copy(b, b + 4, &rgba_[i]);
    changed_ = true;
  }
}

Texture Texture::region(int x, int y, int width, int height) const {
  // Subtracting keeps the test within int, where x + width could overflow; width and height are
  // known to be positive by then.
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > width_ - width || y > height_ - height)
    throw std::invalid_argument("region outside the texture");
  Texture out(width, height);
  const size_t from = static_cast<size_t>(width_) * 4, to = static_cast<size_t>(width) * 4;
  // Copied row by row because the two strides differ: a block 2 wide takes 8 bytes from each
  // 40-byte row of an image 10 wide.
  for (int row = 0; row < height; ++row)
    std::copy_n(rgba_.begin() + static_cast<std::ptrdiff_t>((y + row) * from + x * 4), to,
                out.rgba_.begin() + static_cast<std::ptrdiff_t>(row * to));
  out.smooth = smooth;
  return out;
}

void Texture::apply() {
  if (!changed_) return;
  // However many writes came before, the serial moves by one.
  ++serial_;
  changed_ = false;
}

}  // namespace eng
