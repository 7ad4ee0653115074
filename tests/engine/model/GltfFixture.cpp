/*
 * Builds small glTF files in memory, with their binary data embedded as base64. The typed helpers
 * hand raw arrays to accessor(), which appends the bytes to buffer_ and records a buffer view and
 * an accessor in the public json; the index it returns is what primitives and samplers refer to.
 * text() completes a copy of json with the bytes gathered so far, so accessors have to be added
 * before it or write() is called.
 */
#include "tests/engine/model/GltfFixture.h"

#include <algorithm>
#include <fstream>

namespace eng::test {
namespace {

std::string base64(const std::vector<uint8_t>& in) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Three bytes make four digits, and a short last group is filled up with '='. The single byte 77
  // gives n = 77 << 16, digits 19 and 16, so "TQ==".
  for (size_t i = 0; i < in.size(); i += 3) {
    const uint32_t n = (in[i] << 16) | (i + 1 < in.size() ? in[i + 1] << 8 : 0) |
                       (i + 2 < in.size() ? in[i + 2] : 0);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += i + 1 < in.size() ? digits[(n >> 6) & 63] : '=';
    out += i + 2 < in.size() ? digits[n & 63] : '=';
  }
  return out;
}

size_t components(const std::string& type) {
  return type == "SCALAR" ? 1 : type == "VEC2" ? 2 : type == "VEC3" ? 3 : 4;
}

}  // namespace

GltfFixture::GltfFixture() {
  json["asset"] = {{"version", "2.0"}};
  json["accessors"] = nlohmann::json::array();
  json["bufferViews"] = nlohmann::json::array();
}

// The zero padding starts each view on a multiple of four, which float components need: after
// three 16-bit indices (6 bytes) the next view begins at 8.
int GltfFixture::accessor(const void* data, size_t bytes, int componentType, size_t count,
                          const std::string& type, bool normalized) {
  while (buffer_.size() % 4 != 0) buffer_.push_back(0);
  const size_t offset = buffer_.size();
  const auto* p = static_cast<const uint8_t*>(data);
  buffer_.insert(buffer_.end(), p, p + bytes);
  json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
  nlohmann::json a = {{"bufferView", json["bufferViews"].size() - 1},
                      {"componentType", componentType},
                      {"count", count},
                      {"type", type}};
  if (normalized) a["normalized"] = true;
  json["accessors"].push_back(a);
  return static_cast<int>(json["accessors"].size()) - 1;
}

int GltfFixture::floats(const std::vector<float>& v, const std::string& type) {
  const int i = accessor(v.data(), v.size() * 4, 5126, v.size() / components(type), type, false);
  if (type == "SCALAR" && !v.empty()) {  // key times carry their bounds
    // First and last are the bounds only if the values ascend, as key times do.
    json["accessors"][i]["min"] = {v.front()};
    json["accessors"][i]["max"] = {v.back()};
  }
  return i;
}

int GltfFixture::unsignedBytes(const std::vector<uint8_t>& v, const std::string& type,
                               bool normalized) {
  return accessor(v.data(), v.size(), 5121, v.size() / components(type), type, normalized);
}

int GltfFixture::indices(const std::vector<uint16_t>& v) {
  return accessor(v.data(), v.size() * 2, 5123, v.size(), "SCALAR", false);
}

nlohmann::json GltfFixture::triangles(const std::vector<float>& positions) {
  const int pos = floats(positions, "VEC3");
  std::vector<float> lo(3, 1e30f), hi(3, -1e30f);
  for (size_t i = 0; i < positions.size(); ++i) {
    lo[i % 3] = std::min(lo[i % 3], positions[i]);
    hi[i % 3] = std::max(hi[i % 3], positions[i]);
  }
  // glTF requires bounds on POSITION, and floats() sets them only for scalars.
  json["accessors"][pos]["min"] = lo;
  json["accessors"][pos]["max"] = hi;
  return {{"attributes", {{"POSITION", pos}}}};
}

std::string GltfFixture::text() const {
  nlohmann::json out = json;
  out["buffers"] = {{{"byteLength", buffer_.size()},
                     {"uri", "data:application/octet-stream;base64," + base64(buffer_)}}};
  return out.dump(1);
}

void GltfFixture::write(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text();
}

}  // namespace eng::test
