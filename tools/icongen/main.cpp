// Draws the button icons, the menu's pictures and the application icon from
// the game's generated models and a few shapes of its own, overwriting what is
// there:
//   icongen OUTDIR   the game's icons (assets/resources/Icons)
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "Badge.h"
#include "ButtonShapes.h"
#include "IconRenderer.h"
#include "MenuShapes.h"
#include "Nature.h"
#include "Orc.h"
#include "TeamBuildings.h"
#include "Units.h"

namespace fs = std::filesystem;
using modelgen::ModelSpec;

namespace {

// Buildings show their entrance, the side the match camera sees.
constexpr icongen::View kBuildingView{-35.0f, 32.0f};
// Units face +z, so they are drawn from the front, a little from the side, from the knees up.
constexpr icongen::View kUnitView{215.0f, 18.0f, 0.8f};

glm::mat4 at(glm::vec3 position, float yawDegrees = 0.0f, float scale = 1.0f) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
  m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::scale(m, glm::vec3(scale));
}

icongen::Placed place(const ModelSpec& model, glm::mat4 where = glm::mat4(1.0f),
                      std::set<std::string> hidden = {}) {
  return {&model, where, std::move(hidden)};
}

// Flat pictures of the menus are drawn face on.
constexpr icongen::View kFaceOn{0.0f, 0.0f};

struct Icon {
  std::string name;  // file name without ".png"
  std::vector<icongen::Placed> scene;
  icongen::View view;
  int size = 128;       // pixels a side
  int supersample = 4;  // fewer for the large pictures, which have pixels to spare
  bool badge = false;   // laid on the tribe's round badge (the application icon)
};

bool write(const fs::path& file, const std::vector<uint8_t>& rgba, int size) {
  return stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen OUTDIR    button icons (assets/resources/Icons)\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "icongen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }

  const modelgen::OrcColours player = modelgen::orcTeam(1);
  // Models live here for the whole run: the icons' scenes point at them.
  std::vector<std::pair<std::string, ModelSpec>> buildings = {
      {"Hute", modelgen::teamHut(player)},
      {"SawHill", modelgen::sawMill(player)},
      {"Tower", modelgen::teamTower(player)},
      {"Forge", modelgen::forge(player)},
      {"Chaudron", modelgen::chaudron(player)}};
  std::vector<std::pair<std::string, ModelSpec>> units = {
      {"Peon", modelgen::peon(player)},     {"Warrior", modelgen::warrior(player)},
      {"Archer", modelgen::archer(player)}, {"Brut", modelgen::brut(player)},
      {"Gort", modelgen::gort(player)},     {"Tank", modelgen::tank(player)},
      {"Spy", modelgen::spy(player)},       {"Mage", modelgen::mage(player)},
      {"Kaz", modelgen::kaz(player)}};
  const ModelSpec hammer = icongen::hammer(), tick = icongen::tick();
  const ModelSpec gold = icongen::goldPile(), wood = icongen::woodPile();
  const ModelSpec hand = icongen::pointingHand(), pause = icongen::pauseSign();
  const glm::vec4 groupColours[] = {
      {0.95f, 0.75f, 0.15f, 1}, {0.25f, 0.7f, 0.95f, 1}, {0.85f, 0.3f, 0.8f, 1}};
  std::vector<ModelSpec> groupBases;
  for (const glm::vec4& c : groupColours) groupBases.push_back(icongen::groupBase(c));
  const ModelSpec& peon = units[0].second;
  const ModelSpec& warrior = units[1].second;
  const std::set<std::string> peonLoads = {"SacOr", "SacBois"};

  std::vector<Icon> icons;
  for (const auto& [name, model] : buildings)
    icons.push_back({name, {place(model)}, kBuildingView});
  for (const auto& [name, model] : units)
    icons.push_back({name, {place(model, glm::mat4(1.0f), peonLoads)}, kUnitView});
  // The construction menu: a hut and, in front, the hammer that builds it.
  const glm::mat4 hammerAt =
      at({2.2f, 0.6f, -4.2f}, -35.0f) *
      glm::rotate(glm::mat4(1.0f), glm::radians(-35.0f), glm::vec3(0, 0, 1)) *
      glm::scale(glm::mat4(1.0f), glm::vec3(2.6f));
  icons.push_back(
      {"Construction", {place(buildings[0].second), place(hammer, hammerAt)}, kBuildingView});
  // The training menu: a Peon and a Warrior side by side.
  icons.push_back({"Training",
                   {place(peon, at({-0.75f, 0, 0.3f}, 180), peonLoads),
                    place(warrior, at({0.75f, 0, -0.3f}, 180))},
                   {-20.0f, 18.0f, 0.85f}});
  icons.push_back({"Confirm", {place(tick)}, {0.0f, 0.0f}});
  // A control group: three Warriors on their group's colour.
  for (int g = 0; g < 3; ++g)
    icons.push_back(
        {"Group" + std::to_string(g + 1),
         {place(groupBases[static_cast<size_t>(g)]), place(warrior, at({0, 0, 0.9f}, 180)),
          place(warrior, at({-1.1f, 0, -0.5f}, 180)), place(warrior, at({1.1f, 0, -0.5f}, 180))},
         {-25.0f, 35.0f}});
  icons.push_back({"Gold", {place(gold)}, kBuildingView});
  icons.push_back({"Wood", {place(wood)}, kBuildingView});
  // The tutorial's hint: a hand whose finger points down at a button.
  icons.push_back({"Doigt", {place(hand)}, {0.0f, 8.0f}});
  icons.push_back({"Pause", {place(pause)}, {0.0f, 0.0f}});
  // The population counter: a Peon before the hut that houses it.
  icons.push_back({"Population",
                   {place(buildings[0].second, at({0.6f, 0, 2.5f})),
                    place(peon, at({-0.9f, 0, -1.2f}, 180, 1.6f), peonLoads)},
                   {-20.0f, 20.0f}});

  // The menus. Level buttons show their number over the shield's light centre.
  const ModelSpec shield = icongen::levelShield(player.tunic), lock = icongen::padlock();
  const ModelSpec soundOn = icongen::speaker(true), soundOff = icongen::speaker(false);
  const ModelSpec musicOn = icongen::musicNote(true, player.tunic),
                  musicOff = icongen::musicNote(false, player.tunic);
  const ModelSpec gear = icongen::gear(), social = icongen::speechBubbles(player.tunic);
  const ModelSpec video = icongen::videoScreen(player.tunic), mail = icongen::envelope();
  const ModelSpec star = icongen::star(), pine = modelgen::pine();
  const ModelSpec camp = modelgen::headquarters(player), orc = modelgen::orc(player);
  const ModelSpec& hut = buildings[0].second;
  const ModelSpec& tower = buildings[2].second;
  icons.push_back({"LevelShield", {place(shield)}, kFaceOn, 256, 2});
  icons.push_back({"Lock", {place(lock)}, {-20.0f, 10.0f}});
  icons.push_back({"SoundON", {place(soundOn)}, kFaceOn});
  icons.push_back({"SoundOFF", {place(soundOff)}, kFaceOn});
  icons.push_back({"MusicON", {place(musicOn)}, kFaceOn});
  icons.push_back({"MusicOFF", {place(musicOff)}, kFaceOn});
  icons.push_back({"Settings", {place(gear)}, {-15.0f, 12.0f}});
  icons.push_back({"Social", {place(social)}, kFaceOn});
  icons.push_back({"Video", {place(video)}, {-12.0f, 8.0f}});
  icons.push_back({"Mail", {place(mail)}, {-12.0f, 8.0f}});
  icons.push_back({"Star", {place(star)}, kFaceOn});
  icons.push_back(
      {"Village", {place(hut), place(pine, at({-4.2f, 0, 2.5f}, 0, 0.8f))}, kBuildingView});
  // The loading screen: the camp with its huts, its tower and a warrior at the gate.
  icons.push_back(
      {"LoadingArt",
       {place(camp), place(hut, at({-10.0f, 0, -3.0f}, 20)), place(tower, at({9.0f, 0, -4.0f})),
        place(pine, at({-7.0f, 0, 9.0f})), place(pine, at({8.0f, 0, 10.0f}, 40, 1.2f)),
        place(warrior, at({2.0f, 0, -9.0f}, 200, 2.6f))},
       {-30.0f, 26.0f},
       512,
       2});
  // The application: an orc of the tribe, head and shoulders, on the tribe's badge.
  icons.push_back({"AppIcon",
                   {place(orc, glm::mat4(1.0f), {"ArmL", "ArmR"})},
                   {200.0f, 8.0f, 0.2f},
                   256,
                   2,
                   true});

  icongen::IconRenderer renderer;
  for (const Icon& icon : icons) {
    const fs::path file = out / (icon.name + ".png");
    renderer.size = icon.size;
    renderer.supersample = icon.supersample;
    // The outline keeps its width relative to the picture.
    renderer.outline = 2.0f * static_cast<float>(icon.size) / 128.0f;
    renderer.margin = icon.badge ? 0.14f : 0.06f;
    std::vector<uint8_t> rgba = renderer.render(icon.scene, icon.view);
    if (icon.badge) icongen::putOnBadge(rgba, icon.size, player.tunic, player.accent);
    if (!write(file, rgba, renderer.size)) {
      std::fprintf(stderr, "icongen: cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%s\n", file.c_str());
  }

  return 0;
}
