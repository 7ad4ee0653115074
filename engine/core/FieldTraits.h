#pragma once
// How a component field of each C++ type is read from a data file.
// Supported: bool, int32_t, float, double, std::string, glm vec2/3/4 (arrays
// of numbers; vec4 is a colour r, g, b, a), registered enums (by name or
// number), LayerMask (a list of layer numbers or names), Ref<Object> and
// Ref<Component> (a path in the same file: "/Canvas/Menu" from the file's
// roots, "Child/Sub" from the owning object, "." itself, ".." its parent),
// Template (a resource path) and std::vector of any of these. Other headers
// add theirs: Material, Texture, Model, AudioClip, ButtonCall.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DataValue.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace eng {

class Object;
class Behaviour;

// Given to field readers while a file is being built.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Resolves an object path once the whole file is built, then calls assign
  // (with nullptr for a null value); an unknown path is a load error.
  virtual void deferObject(std::string path, std::function<void(Object*)> assign) = 0;
};

// A set of physics layers, bit n for layer n.
struct LayerMask {
  uint32_t bits = 0;
  bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
  static LayerMask all() { return {0xFFFFFFFFu}; }
  bool operator==(const LayerMask&) const = default;
};

// Names of an enum's values, registered once with ENG_ENUM.
template <class E>
struct EnumNames {
  static inline std::vector<std::pair<std::string, int>> entries;
};

template <class E>
bool registerEnum(std::vector<std::pair<std::string, int>> entries) {
  EnumNames<E>::entries = std::move(entries);
  return true;
}

#define ENG_ENUM(E, ...) \
  [[maybe_unused]] static const bool engEnum_##E = ::eng::registerEnum<E>({__VA_ARGS__})

namespace detail {
std::vector<float> readFloats(const DataValue& v, size_t count);
int readLayer(const DataValue& v);
[[noreturn]] void missingComponent(const char* type);
// The first component of an object that `matches`, or nullptr.
Behaviour* firstComponent(Object& object, bool (*matches)(Behaviour*));
}  // namespace detail

template <class T, class Enable = void>
struct FieldTraits;  // an unsupported field type fails to compile here

template <>
struct FieldTraits<bool> {
  static std::string name() { return "bool"; }
  static void read(bool& out, const DataValue& v, LoadContext&) { out = v.asBool(); }
};

template <>
struct FieldTraits<int32_t> {
  static std::string name() { return "int"; }
  static void read(int32_t& out, const DataValue& v, LoadContext&) {
    const int64_t n = v.asInteger();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
      throw DataError("integer out of range: " + std::to_string(n));
    out = static_cast<int32_t>(n);
  }
};

template <>
struct FieldTraits<float> {
  static std::string name() { return "float"; }
  static void read(float& out, const DataValue& v, LoadContext&) { out = v.asFloat(); }
};

template <>
struct FieldTraits<double> {
  static std::string name() { return "double"; }
  static void read(double& out, const DataValue& v, LoadContext&) { out = v.asNumber(); }
};

template <>
struct FieldTraits<std::string> {
  static std::string name() { return "string"; }
  static void read(std::string& out, const DataValue& v, LoadContext&) { out = v.asString(); }
};

template <>
struct FieldTraits<glm::vec2> {
  static std::string name() { return "vec2"; }
  static void read(glm::vec2& out, const DataValue& v, LoadContext&) {
    auto f = detail::readFloats(v, 2);
    out = {f[0], f[1]};
  }
};

template <>
struct FieldTraits<glm::vec3> {
  static std::string name() { return "vec3"; }
  static void read(glm::vec3& out, const DataValue& v, LoadContext&) {
    auto f = detail::readFloats(v, 3);
    out = {f[0], f[1], f[2]};
  }
};

template <>
struct FieldTraits<glm::vec4> {
  static std::string name() { return "color"; }
  static void read(glm::vec4& out, const DataValue& v, LoadContext&) {
    auto f = detail::readFloats(v, 4);
    out = {f[0], f[1], f[2], f[3]};
  }
};

template <>
struct FieldTraits<LayerMask> {
  static std::string name() { return "layers"; }
  static void read(LayerMask& out, const DataValue& v, LoadContext&) {
    if (v.kind() != DataValue::Kind::Array)
      throw DataError("expected a list of layers, found " + v.describe());
    out.bits = 0;
    for (size_t i = 0; i < v.size(); ++i) out.bits |= 1u << detail::readLayer(v.at(i));
  }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static std::string name() { return "enum"; }
  static void read(E& out, const DataValue& v, LoadContext&) {
    const auto& entries = EnumNames<E>::entries;
    if (v.kind() == DataValue::Kind::String) {
      const std::string s = v.asString();
      for (auto& [n, value] : entries)
        if (n == s) {
          out = static_cast<E>(value);
          return;
        }
      throw DataError("unknown value \"" + s + "\"");
    }
    const int64_t n = v.asInteger();
    if (!entries.empty()) {
      bool known = false;
      for (auto& e : entries) known = known || e.second == n;
      if (!known) throw DataError("unknown value " + std::to_string(n));
    }
    out = static_cast<E>(n);
  }
};

template <>
struct FieldTraits<Template> {
  static std::string name() { return "template"; }
  static void read(Template& out, const DataValue& v, LoadContext&) {
    out = v.isNull() ? Template() : Template::load(v.asString());
  }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static std::string name() { return "ref"; }
  static void read(Ref<T>& out, const DataValue& v, LoadContext& ctx) {
    if (v.isNull()) {
      out = nullptr;
      return;
    }
    Ref<T>* slot = &out;  // the component outlives its own load
    ctx.deferObject(v.asString(), [slot](Object* target) {
      if (!target) {
        *slot = nullptr;
      } else if constexpr (std::is_same_v<T, Object>) {
        *slot = target;
      } else {
        Behaviour* found = detail::firstComponent(
            *target, [](Behaviour* b) { return dynamic_cast<T*>(b) != nullptr; });
        if (!found) detail::missingComponent(typeid(T).name());
        *slot = dynamic_cast<T*>(found);
      }
    });
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static std::string name() { return "list of " + FieldTraits<T>::name(); }
  static void read(std::vector<T>& out, const DataValue& v, LoadContext& ctx) {
    if (v.kind() != DataValue::Kind::Array)
      throw DataError("expected a list, found " + v.describe());
    out.clear();
    out.resize(v.size());  // sized first: deferred references keep element addresses
    for (size_t i = 0; i < v.size(); ++i) FieldTraits<T>::read(out[i], v.at(i), ctx);
  }
};

}  // namespace eng
