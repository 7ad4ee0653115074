/*
 * Turns scene and template JSON into objects of a World. Each file gets its own FileBuild, which
 * walks the entries recursively, sets their keys, adds or edits components and queues object
 * references, then binds these once the file's objects exist. Templates combine in two ways: an
 * entry can instantiate one and override parts of it, and a template can start from a parent
 * template and edit the result.
 */
#include "engine/core/SceneBuilder.h"

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/detail/DataFile.h"
#include "engine/core/detail/TemplateData.h"

namespace eng {
namespace {

// One file being built: its roots, and the object references that resolve
// once the whole file is there.
class FileBuild : public LoadContext {
 public:
  FileBuild(World& world, std::string file, bool isTemplate)
      : world_(world), file_(std::move(file)), isTemplate_(isTemplate) {}

  std::vector<Object*> roots;

  [[noreturn]] void fail(const Object* at, const std::string& what) const {
    failAt(at ? at->path() : std::string("/"), what);
  }
  [[noreturn]] void failAt(const std::string& path, const std::string& what) const {
    throw LoadError(file_ + ": " + path + ": " + what);
  }

  Object& buildEntry(const Json& e, Object* parent) {
    if (!e.is_object()) fail(parent, "an object entry must be a JSON object");
    Object* o;
    if (auto t = e.find("template"); t != e.end()) {
      // Not built yet: named as it would be.
      const std::string path =
          (parent ? parent->path() : std::string()) + "/" + detail::entryName(e, "Object");
      if (!t->is_string()) failAt(path, "\"template\" must be a resource path");
      Template tmpl;
      try {
        tmpl = Template::load(t->get<std::string>());
      } catch (const std::exception& err) {
        failAt(path, err.what());
      }
      // Outside the try above, since errors in the template's data already name its own file and
      // object path.
      o = &SceneBuilder::instantiate(world_, tmpl, parent);
    } else {
      o = &world_.create("Object", parent);
    }
    applyDelta(*o, e, false);
    return *o;
  }

  void applyDelta(Object& o, const Json& d, bool templateRoot) {
    // The name first, wherever it stands, so that errors name the object.
    if (auto name = d.find("name"); name != d.end()) o.setName(text(o, "name", *name));
    for (auto& [key, v] : d.items()) {
      // These two keys were used before this call: "parent" by instantiate for a template's root,
      // "template" by buildEntry for an entry. Either one in the wrong place reaches the
      // unknown-key error.
      if (key == "name" || key == (templateRoot ? "parent" : "template")) continue;
      if (key == "tag") {
        o.setTag(text(o, key, v));
      } else if (key == "layer") {
        readInto(o, "layer", [&] { o.setLayer(detail::readLayer(DataValue(&v))); });
      } else if (key == "active") {
        if (!v.is_boolean()) fail(&o, "active: expected a boolean");
        o.setActive(v.get<bool>());
      } else if (key == "transform") {
        applyTransform(o, v);
      } else if (key == "components") {
        if (!v.is_object()) fail(&o, "components: expected an object of component types");
        for (auto& [typeKey, fields] : v.items()) applyComponent(o, typeKey, fields);
      } else if (key == "children") {
        if (!v.is_array()) fail(&o, "children: expected a list of objects");
        for (const Json& c : v) buildEntry(c, &o);
      } else if (key == "childOverrides") {
        if (!v.is_object()) fail(&o, "childOverrides: expected an object of child paths");
        for (auto& [path, delta] : v.items()) {
          Object* c = o.find(path);
          if (!c) fail(&o, "childOverrides: no child \"" + path + "\"");
          // applyDelta would skip a "template" key here without a word; an override edits an
          // existing child and cannot replace it.
          if (!delta.is_object() || delta.contains("template"))
            fail(c, "childOverrides: expected an object without \"template\"");
          applyDelta(*c, delta, false);
        }
      } else {
        fail(&o, "unknown key \"" + key + "\"");
      }
    }
  }

  // Runs after the whole file is built, so a field may refer to an object that stands later in it.
  // An assign must not defer another reference, as pending_ is being walked.
  void resolve() {
    for (auto& p : pending_) {
      Object* target = resolvePath(p.owner, p.path);
      if (!target) fail(p.owner, p.where + ": no object at \"" + p.path + "\"");
      try {
        p.assign(target);
      } catch (const DataError& e) {
        fail(p.owner, p.where + ": " + e.what());
      }
    }
    pending_.clear();
  }

  // Takes the owner and field name from current_ and where_, which applyComponent sets just before
  // each field read, so it must be called during such a read.
  void deferObject(std::string path, std::function<void(Object*)> assign) override {
    pending_.push_back({current_, std::move(path), std::move(assign), where_});
  }

 private:
  struct Pending {
    Object* owner;
    std::string path;
    std::function<void(Object*)> assign;
    std::string where;
  };

  std::string text(const Object& o, const std::string& key, const Json& v) const {
    if (!v.is_string()) fail(&o, key + ": expected a string");
    return v.get<std::string>();
  }

  // Adds the file, object path and field to an error thrown by f. Calling fail inside f would add
  // the file and path twice, since its LoadError is caught here too.
  template <class F>
  void readInto(const Object& o, const std::string& where, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {  // a DataError, a LoadError of an asset, ...
      fail(&o, where + ": " + e.what());
    }
  }

  // Values are relative to the parent, three numbers each. Keys left out keep what the object had,
  // such as the scale set by a template.
  void applyTransform(Object& o, const Json& v) {
    if (!v.is_object()) fail(&o, "transform: expected an object");
    Transform& t = o.transform();
    for (auto& [key, value] : v.items()) {
      const DataValue dv(&value);
      readInto(o, "transform." + key, [&] {
        auto f = detail::readFloats(dv, 3);
        const glm::vec3 vec(f[0], f[1], f[2]);
        if (key == "position")
          t.setLocalPosition(vec);
        else if (key == "rotation")
          t.setLocalEulerAngles(vec);
        else if (key == "scale")
          t.setLocalScale(vec);
        else
          throw DataError("unknown key (position, rotation or scale)");
      });
    }
  }

  // Edits the component if the object already has it, for instance from a template, and adds it
  // otherwise, so an override can change one field and keep the rest.
  void applyComponent(Object& o, const std::string& typeKey, const Json& fields) {
    // "Type" is the first component of that type, "Type#2" the second ...
    std::string name = typeKey;
    int index = 0;
    if (auto hash = typeKey.find('#'); hash != std::string::npos) {
      name = typeKey.substr(0, hash);
      try {
        // "Type#2" gives index 1. "Type#0" gives -1, and a suffix that is no number ends as -1
        // too; both are refused below.
        index = std::stoi(typeKey.substr(hash + 1)) - 1;
      } catch (const std::exception&) {
        index = -1;
      }
      if (index < 0) fail(&o, "components: bad component key \"" + typeKey + "\"");
    }
    const TypeInfo* type = TypeRegistry::instance().find(name);
    if (!type) fail(&o, "unknown component type \"" + name + "\"");
    Behaviour* c = o.component(*type, index);
    if (!c) {
      // add appends just one component, so "Type#3" on an object with a single Type would become
      // its second; such a gap is an error.
      if (o.component(*type, index - 1) == nullptr && index > 0)
        fail(&o, "components: \"" + typeKey + "\" without the ones before it");
      c = &o.add(*type);
    }
    if (!fields.is_object()) fail(&o, name + ": expected an object of fields");
    for (auto& [fieldName, value] : fields.items()) {
      // Taken before the type's fields are looked up, so a registered field named "enabled" could
      // not be set from data.
      if (fieldName == "enabled") {
        if (!value.is_boolean()) fail(&o, name + ".enabled: expected a boolean");
        c->setEnabled(value.get<bool>());
        continue;
      }
      const FieldInfo* f = type->field(fieldName);
      if (!f) fail(&o, name + ": unknown field \"" + fieldName + "\"");
      current_ = &o;
      where_ = name + "." + fieldName;
      readInto(o, where_, [&] { f->read(*c, DataValue(&value), *this); });
    }
  }

  // Returns null when a step of the path is missing. A leading '/' starts at the file's roots,
  // anything else at the owner: "../Door" is a sibling, and an empty path is the owner itself.
  Object* resolvePath(Object* owner, std::string_view path) const {
    if (!path.empty() && path.front() == '/') {
      path.remove_prefix(1);
      // The root's name is not part of a template path, as an instance may be renamed: "/Body/Arm"
      // is Arm under the root's child Body, and "/" is the root.
      if (isTemplate_) return path.empty() ? roots.front() : roots.front()->find(path);
      const size_t slash = path.find('/');
      const std::string_view first = path.substr(0, slash);
      for (Object* r : roots) {
        if (r->name() != first) continue;
        if (slash == std::string_view::npos) return r;
        // Roots may share a name: if this one lacks the rest of the path, the next is tried.
        if (Object* found = r->find(path.substr(slash + 1))) return found;
      }
      return nullptr;
    }
    Object* at = owner;
    while (at && !path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view part = path.substr(0, slash);
      if (part == "..")
        at = at->parent();
      else if (!part.empty() && part != ".")
        at = at->child(part);
      if (slash == std::string_view::npos) break;
      path.remove_prefix(slash + 1);
    }
    return at;
  }

  World& world_;
  std::string file_;
  bool isTemplate_;
  std::vector<Pending> pending_;
  Object* current_ = nullptr;
  std::string where_;
};

}  // namespace

SceneBuilder::ParsedScene SceneBuilder::parseScene(const std::string& name) {
  auto file = Assets::scenePath(name);
  if (!file) throw LoadError("no scene named \"" + name + "\"");
  ParsedScene scene;
  scene.name = name;
  scene.file = Assets::display(*file);
  auto json = std::make_shared<Json>(detail::readDataFile(*file, scene.file, ""));
  if (!json->is_object()) throw LoadError(scene.file + ": a scene is a JSON object");
  for (auto& [key, v] : json->items())
    if (key != "objects") throw LoadError(scene.file + ": unknown key \"" + key + "\"");
  // contains is asked first, since operator[] on a non-const object would insert a missing key.
  if (!json->contains("objects") || !(*json)["objects"].is_array())
    throw LoadError(scene.file + ": \"objects\" must be a list");
  // Stored as const void, which keeps the Json type out of the header; buildScene casts it back,
  // so nothing but a Json may go in here.
  scene.json = json;
  return scene;
}

std::vector<Object*> SceneBuilder::buildScene(World& world, const ParsedScene& scene) {
  // Relies on the checks of parseScene: "objects" is known to be there and to be a list.
  const Json& json = *static_cast<const Json*>(scene.json.get());
  FileBuild build(world, scene.file, false);
  for (const Json& e : json["objects"]) build.roots.push_back(&build.buildEntry(e, nullptr));
  build.resolve();
  return build.roots;
}

// Recurses up to the template without a parent, which creates the object, then applies each
// template's changes on the way back, base first. Each level binds its own references before the
// next one edits the object.
Object& SceneBuilder::instantiate(World& world, const Template& tmpl, Object* parent) {
  const TemplateData& d = tmpl.data();
  Object* root = nullptr;
  try {
    root = d.parent ? &instantiate(world, d.parent, parent)
                    : &world.create(detail::lastSegment(d.path), parent);
    FileBuild build(world, d.file, true);
    build.roots = {root};
    build.applyDelta(*root, d.json, true);
    build.resolve();
  } catch (...) {
    // If building the parent template threw, root is still null here, and that inner call has
    // already destroyed its object.
    if (root) world.destroy(*root);  // nothing half-built stays in the scene
    throw;
  }
  return *root;
}

}  // namespace eng
