#pragma once
// Where data files live. A resource path such as "PrefabsPerso/Fleche1-1"
// maps to assets/resources/<path>.<ext> by kind (case-sensitive); a scene
// name maps to scenes/<NAME>.json in the first scene folder that has it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AssetKind { Template, Model, Clip, Texture, Font };

class Assets {
 public:
  // The assets folder (holding scenes/, resources/, layers.json ...).
  static void setRoot(const std::filesystem::path& root);
  static const std::filesystem::path& root();
  // Further folders searched after assets/scenes and assets/resources (tests).
  static void addSceneFolder(const std::filesystem::path& folder);
  static void addResourceFolder(const std::filesystem::path& folder);

  static std::optional<std::filesystem::path> scenePath(std::string_view name);
  // The file of a resource, or nullopt if none exists (clips try .wav, then .ogg).
  static std::optional<std::filesystem::path> resourcePath(std::string_view path, AssetKind kind);
  // Path shown in messages: relative to the assets root when inside it.
  static std::string display(const std::filesystem::path& file);
  // Every scene name and template path under the assets root (load-all tests).
  static std::vector<std::string> allScenes();
  static std::vector<std::string> allTemplates();

  // Layer number of a name from assets/layers.json, or -1.
  static int layerByName(std::string_view name);
};

}  // namespace eng
