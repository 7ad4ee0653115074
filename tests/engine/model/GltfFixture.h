#pragma once
// Small glTF files written by the tests, to pin the importer on exact values:
// accessors are appended to one embedded buffer, the rest of the file is
// plain JSON the test fills in.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng::test {

class GltfFixture {
 public:
  GltfFixture();

  // Appends an accessor and returns its index. type: "SCALAR", "VEC2", "VEC3", "VEC4".
  int floats(const std::vector<float>& values, const std::string& type);
  int unsignedBytes(const std::vector<uint8_t>& values, const std::string& type, bool normalized);
  int indices(const std::vector<uint16_t>& values);

  // One triangle primitive from glTF positions (x y z each) and optional accessors.
  nlohmann::json triangles(const std::vector<float>& positions);

  nlohmann::json json;  // asset, buffer and accessors set; the test adds the rest
  std::string text() const;
  void write(const std::filesystem::path& file) const;

 private:
  int accessor(const void* data, size_t bytes, int componentType, size_t count,
               const std::string& type, bool normalized);
  std::vector<uint8_t> buffer_;
};

}  // namespace eng::test
