#include "engine/core/detail/DataFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/LoadError.h"

namespace eng::detail {
namespace {

// A place in a file: the keys and list indices from its root.
using Place = std::vector<std::variant<std::string, size_t>>;

struct Problem {
  Place place;  // the value at fault, or the object that holds a key twice
  std::string what;
};

// Builds the document from the parser's events, noting the first problem:
// a key given twice, which the parser lets through (the last one would win),
// or a number out of range, at which it stops.
class StrictBuilder : public nlohmann::json_sax<Json> {
 public:
  Json root;
  std::optional<Problem> problem;
  struct {
    size_t id = 0;
    size_t position = 0;  // just past the token
    std::string token;
    std::string what;
  } error;

  bool null() override { return put(nullptr); }
  bool boolean(bool value) override { return put(value); }
  bool number_integer(number_integer_t value) override { return put(value); }
  bool number_unsigned(number_unsigned_t value) override { return put(value); }
  bool number_float(number_float_t value, const string_t&) override { return put(value); }
  bool string(string_t& value) override { return put(std::move(value)); }
  bool binary(binary_t& value) override { return put(Json::binary(std::move(value))); }

  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& key) override {
    Open& top = open_.back();
    if (!top.keys.insert(key).second) note(placeOfTop(false), "duplicate key \"" + key + "\"");
    top.key = std::move(key);
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token,
                   const Json::exception& e) override {
    error = {static_cast<size_t>(e.id), position, token, e.what()};
    if (e.id == 406) note(placeOfTop(true), "number out of range: " + token);
    return false;
  }

 private:
  struct Open {
    Json* value;  // stays put: its parent grows only once it is closed
    std::set<std::string> keys;
    std::string key;  // of the member being read
  };

  Json& insert(Json value) {
    if (open_.empty()) return root = std::move(value);
    Open& top = open_.back();
    if (top.value->is_array()) {
      top.value->push_back(std::move(value));
      return top.value->back();
    }
    return (*top.value)[top.key] = std::move(value);
  }
  bool put(Json value) {
    insert(std::move(value));
    return true;
  }
  bool open(Json container) {
    open_.push_back({&insert(std::move(container)), {}, {}});
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  // Where the innermost open container is; with `next`, the value it reads next.
  Place placeOfTop(bool next) const {
    Place place;
    for (size_t i = 0; i < open_.size(); ++i) {
      const Open& o = open_[i];
      const bool top = i + 1 == open_.size();
      if (top && !next) break;
      if (o.value->is_object())
        place.emplace_back(o.key);
      else
        place.emplace_back(o.value->size() - (top ? 0 : 1));
    }
    return place;
  }

  void note(Place place, std::string what) {
    if (!problem) problem = Problem{std::move(place), std::move(what)};
  }

  std::vector<Open> open_;
};

const Json* member(const Json* j, const std::string& key) {
  if (!j || !j->is_object()) return nullptr;
  auto it = j->find(key);
  return it == j->end() ? nullptr : &*it;
}

const Json* element(const Json* j, size_t n) {
  return j && j->is_array() && n < j->size() ? &(*j)[n] : nullptr;
}

// "scenes/X.json: /A/B: Probe.speed: what", read from the whole document, so
// that an object is named even when its "name" comes after the fault.
std::string describe(const std::string& file, const Json& root, std::string_view rootName,
                     const Problem& problem) {
  std::string object = rootName.empty() ? "" : "/" + entryName(root, rootName);
  std::string field;
  bool inField = false;
  bool inEntry = !rootName.empty();  // else at the scene's top
  const Json* at = &root;
  const Place& place = problem.place;
  auto keyAt = [&](size_t i) {
    return i < place.size() ? std::get_if<std::string>(&place[i]) : nullptr;
  };
  auto indexAt = [&](size_t i) {
    return i < place.size() ? std::get_if<size_t>(&place[i]) : nullptr;
  };
  for (size_t i = 0; i < place.size(); ++i) {
    const std::string* key = keyAt(i);
    const std::string step = key ? *key : "[" + std::to_string(*indexAt(i)) + "]";
    if (inField) {
      field += key ? "." + step : step;
      continue;
    }
    const bool entries = key && *key == (inEntry ? "children" : "objects");
    if (const size_t* n = indexAt(i + 1); entries && n) {
      at = element(member(at, *key), *n);
      object += "/" + (at ? entryName(*at, "Object") : std::string("?"));
      inEntry = true;
      ++i;
    } else if (const std::string* child = keyAt(i + 1);
               inEntry && key && child && *key == "childOverrides") {
      at = member(member(at, *key), *child);
      object += "/" + *child;
      ++i;
    } else if (const std::string* type = keyAt(i + 1);
               inEntry && key && type && *key == "components") {
      field = *type;  // then its fields
      inField = true;
      ++i;
    } else {
      field = step;
      inField = true;
    }
  }
  std::string out = file + ": ";
  if (!object.empty()) out += object + ": ";
  if (inField) out += field + ": ";
  return out + problem.what;
}

}  // namespace

std::string lastSegment(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string entryName(const Json& entry, std::string_view fallback) {
  if (entry.is_object()) {
    if (auto n = entry.find("name"); n != entry.end() && n->is_string())
      return n->get<std::string>();
    if (auto t = entry.find("template"); t != entry.end() && t->is_string())
      return lastSegment(t->get<std::string>());
  }
  return std::string(fallback);
}

Json readDataFile(const std::filesystem::path& path, const std::string& file,
                  std::string_view rootName) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(file + ": cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw LoadError(file + ": cannot be read");

  std::optional<Problem> first;
  for (;;) {
    StrictBuilder build;
    bool parsed = false;
    try {
      parsed = Json::sax_parse(text, &build);
    } catch (const Json::exception& e) {
      throw LoadError(file + ": not valid JSON: " + e.what());
    }
    if (!first) first = build.problem;
    if (parsed) {
      if (first) throw LoadError(describe(file, build.root, rootName, *first));
      return std::move(build.root);
    }
    // A number out of range: read on with a plain one in its place, so the
    // error can name the object from the whole file.
    const size_t length = build.error.token.size();
    const size_t start = build.error.position - std::min(length, build.error.position);
    if (build.error.id != 406 || text.compare(start, length, build.error.token) != 0)
      throw LoadError(file + ": not valid JSON: " + build.error.what);
    text.erase(start, length);
    text.insert(start, 1, '0');
  }
}

}  // namespace eng::detail
