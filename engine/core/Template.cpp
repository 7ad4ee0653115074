/*
 * Loads templates from JSON files and shares each one by resource path. load() answers from the
 * cache, or else reads the file, loads its parent through a nested load(), and only then caches
 * the result. The set of paths being loaded stops a parent chain that leads back to itself.
 */
#include "engine/core/Template.h"

#include <map>
#include <set>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/detail/DataFile.h"
#include "engine/core/detail/TemplateData.h"

namespace eng {
namespace {

std::map<std::string, std::shared_ptr<const TemplateData>, std::less<>>& cache() {
  static std::map<std::string, std::shared_ptr<const TemplateData>, std::less<>> c;
  return c;
}

std::set<std::string>& loading() {
  static std::set<std::string> s;
  return s;
}

}  // namespace

// Templates still held keep their data through their shared_ptr; only later loads read the files
// again.
void clearTemplateCache() {
  cache().clear();
}

const std::string& Template::path() const {
  static const std::string none;
  return data_ ? data_->path : none;
}

Template Template::load(std::string_view resourcePath) {
  Template t;
  if (auto it = cache().find(resourcePath); it != cache().end()) {
    t.data_ = it->second;
    return t;
  }
  const std::string path(resourcePath);
  auto file = Assets::resourcePath(path, AssetKind::Template);
  if (!file) throw LoadError("no template \"" + path + "\" (resources/" + path + ".json)");
  // If a names b as its parent and b names a, the nested load of a finds its path here and throws.
  if (loading().count(path))
    throw LoadError(Assets::display(*file) + ": template is its own parent");

  auto data = std::make_shared<TemplateData>();
  data->path = path;
  data->file = Assets::display(*file);
  data->json = detail::readDataFile(*file, data->file, detail::lastSegment(path));
  if (!data->json.is_object()) throw LoadError(data->file + ": a template is one object");
  if (auto p = data->json.find("parent"); p != data->json.end()) {
    if (!p->is_string()) throw LoadError(data->file + ": \"parent\" must be a resource path");
    loading().insert(path);
    try {
      data->parent = Template::load(p->get<std::string>());
    } catch (const LoadError& e) {
      // After a LoadError the path must leave the set, or the next attempt would be reported as a
      // cycle.
      loading().erase(path);
      throw LoadError(data->file + ": parent: " + e.what());
    }
    loading().erase(path);
  }
  cache()[path] = data;
  t.data_ = std::move(data);
  return t;
}

}  // namespace eng
