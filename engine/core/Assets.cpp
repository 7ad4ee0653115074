/*
 * Turns scene, resource and layer names into files and numbers, using one process-wide state.
 * Folder lists are searched in order and the first existing file wins, with the disk asked again
 * at each lookup. setRoot() must come before any added folder, since it resets both lists. The
 * layer table is read at the first layerByName() after a root change and then kept.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/detail/Json.h"

namespace eng {

void clearTemplateCache();  // Template.cpp

namespace fs = std::filesystem;

namespace {

struct State {
  fs::path root;
  std::vector<fs::path> sceneFolders;
  std::vector<fs::path> resourceFolders;
  // std::less<> lets layerByName() search with a string_view without building a string.
  std::map<std::string, int, std::less<>> layers;
  bool layersLoaded = false;
};

State& state() {
  static State s;
  return s;
}

void loadLayers() {
  State& s = state();
  // Set before reading, so a missing or broken file is not tried again at every lookup.
  s.layersLoaded = true;
  s.layers.clear();
  const fs::path file = s.root / "layers.json";
  std::ifstream in(file);
  if (!in) return;
  try {
    Json j = Json::parse(in);
    // A missing "layers" key or a string in place of a number throws; names stored before that
    // point stay in the table.
    for (auto& [name, number] : j.at("layers").items()) s.layers[name] = number.get<int>();
  } catch (const std::exception& e) {
    log("Assets#layers.json unreadable: " + std::string(e.what()));
  }
}

}  // namespace

void Assets::setRoot(const fs::path& root) {
  State& s = state();
  s.root = root;
  s.sceneFolders = {root / "scenes"};
  s.resourceFolders = {root / "resources"};
  s.layersLoaded = false;
  clearTemplateCache();
}

const fs::path& Assets::root() {
  return state().root;
}

void Assets::addSceneFolder(const fs::path& folder) {
  state().sceneFolders.push_back(folder);
}

void Assets::addResourceFolder(const fs::path& folder) {
  state().resourceFolders.push_back(folder);
}

std::optional<fs::path> Assets::scenePath(std::string_view name) {
  // Scene names are flat: a slash or ".." gives no path, just like a scene that does not exist.
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find("..") != std::string_view::npos)
    return std::nullopt;
  for (const fs::path& folder : state().sceneFolders) {
    fs::path p = folder / (std::string(name) + ".json");
    if (fs::is_regular_file(p)) return p;
  }
  return std::nullopt;
}

std::optional<fs::path> Assets::resourcePath(std::string_view path, AssetKind kind) {
  // Resource paths stay inside resources/.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos)
    return std::nullopt;
  std::vector<const char*> exts;
  switch (kind) {
    case AssetKind::Template:
      exts = {".json"};
      break;
    case AssetKind::Model:
      exts = {".gltf", ".glb"};
      break;
    case AssetKind::Clip:
      exts = {".wav", ".ogg"};
      break;
    case AssetKind::Texture:
      exts = {".png"};
      break;
    case AssetKind::Font:
      exts = {".ttf"};
      break;
  }
  // Folders are the outer loop, so an .ogg in the first folder wins over a .wav of the same name
  // in the second.
  for (const fs::path& folder : state().resourceFolders)
    for (const char* ext : exts) {
      // The extension is appended, not replaced, so a dot in the name survives: "a.b" becomes
      // "a.b.wav".
      fs::path p = folder / (std::string(path) + ext);
      if (fs::is_regular_file(p)) return p;
    }
  return std::nullopt;
}

std::string Assets::display(const fs::path& file) {
  std::vector<fs::path> bases{state().root};
  // The parent is the base so that the folder's own name stays in the message, as in
  // "scenes/Menu.json".
  for (auto& f : state().sceneFolders) bases.push_back(f.parent_path());
  for (auto& f : state().resourceFolders) bases.push_back(f.parent_path());
  for (const fs::path& base : bases) {
    std::error_code ec;
    fs::path rel = fs::relative(file, base, ec);
    // A result starting with ".." lies outside this base, so the next one is tried; with none left
    // the path is shown as given.
    if (!ec && !rel.empty() && *rel.begin() != "..") return rel.generic_string();
  }
  return file.generic_string();
}

std::vector<std::string> Assets::allScenes() {
  std::vector<std::string> out;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (auto& e : fs::directory_iterator(state().root / "scenes", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Assets::allTemplates() {
  std::vector<std::string> out;
  const fs::path base = state().root / "resources";
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(base, ec)) {
    if (e.path().extension() != ".json") continue;
    fs::path rel = fs::relative(e.path(), base);
    // Leaves the form resourcePath() takes: resources/Sons/Bow.json is listed as "Sons/Bow".
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

int Assets::layerByName(std::string_view name) {
  if (!state().layersLoaded) loadLayers();
  auto it = state().layers.find(name);
  return it == state().layers.end() ? -1 : it->second;
}

}  // namespace eng
