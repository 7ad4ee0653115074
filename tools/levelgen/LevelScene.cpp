#include "LevelScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "ScreenCanvas.h"

namespace levelgen {
namespace {

// splitmix64: the same layout from the same seed on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  double uniform(double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
  }

 private:
  uint64_t next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

struct Point {
  double x = 0;
  double z = 0;
};

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// Round to a tenth so that the scenes read well and diff quietly.
double tidy(double v) {
  return std::round(v * 10.0) / 10.0;
}

Json transform(Point p, double yaw = 0, double scale = 1) {
  Json t = {{"position", {tidy(p.x), 0, tidy(p.z)}}};
  if (yaw != 0) t["rotation"] = {0, tidy(yaw), 0};
  if (scale != 1) {
    const double s = std::round(scale * 100) / 100;
    t["scale"] = {s, s, s};
  }
  return t;
}

Json placed(const std::string& templ, Point p, double yaw = 0) {
  return {{"template", templ}, {"transform", transform(p, yaw)}};
}

// A unit that stays where it is placed instead of walking to the rally point.
Json unit(const std::string& templ, Point p, double yaw) {
  Json u = placed(templ, p, yaw);
  u["components"] = {{"ControlObjHandler", {{"sorted", false}}}};
  return u;
}

Json flatPlane(const std::string& name, Point centre, double y, double size, const Json& color) {
  return {{"name", name},
          {"transform", {{"position", {tidy(centre.x), y, tidy(centre.z)}}}},
          {"components",
           {{"MeshFilter", {{"primitive", "Plane"}, {"size", {size, 1, size}}, {"color", color}}},
            {"MeshRenderer", Json::object()}}}};
}

template <typename T>
T field(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) throw std::runtime_error(std::string("missing \"") + key + "\"");
  return it->get<T>();
}

const Json& child(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end()) throw std::runtime_error(std::string("missing \"") + key + "\"");
  return *it;
}

Point point(const Json& j, const char* key) {
  auto v = field<std::vector<double>>(j, key);
  if (v.size() != 2) throw std::runtime_error(std::string("\"") + key + "\" needs [x, z]");
  return {v[0], v[1]};
}

// A rectangle on the ground turned by yaw degrees about its centre (water).
struct Area {
  Point centre;
  double halfWidth = 0;  // along its own x
  double halfDepth = 0;  // along its own z
  double yaw = 0;        // degrees, as a transform's turn about y
  // How far p lies outside the rectangle, 0 inside.
  double gap(Point p) const {
    const double a = yaw * M_PI / 180.0;
    const double dx = p.x - centre.x, dz = p.z - centre.z;
    // A turn of yaw takes the own x axis to (cos, -sin) and z to (sin, cos).
    const double u = dx * std::cos(a) - dz * std::sin(a);
    const double v = dx * std::sin(a) + dz * std::cos(a);
    return std::hypot(std::max(std::abs(u) - halfWidth, 0.0),
                      std::max(std::abs(v) - halfDepth, 0.0));
  }
};

// Where things stand, so that nothing is placed on top of something else.
class Plan {
 public:
  Plan(Point min, Point max) : min_(min), max_(max) {}
  bool free(Point p, double radius) const {
    if (p.x < min_.x || p.x > max_.x || p.z < min_.z || p.z > max_.z) return false;
    for (const auto& [q, r] : taken_)
      if (distance(p, q) < r + radius) return false;
    for (const Area& a : areas_)
      if (a.gap(p) < radius) return false;
    return true;
  }
  // No round spot taken overlaps the area widened by margin.
  bool clear(const Area& area, double margin) const {
    for (const auto& [q, r] : taken_)
      if (area.gap(q) < r + margin) return false;
    return true;
  }
  // No area taken (water) comes within margin of the area.
  bool dry(const Area& area, double margin) const {
    // Points over the area a metre apart, its rim included.
    const int nu = std::max(1, static_cast<int>(area.halfWidth)),
              nv = std::max(1, static_cast<int>(area.halfDepth));
    const double a = area.yaw * M_PI / 180.0;
    for (int i = -nu; i <= nu; ++i)
      for (int j = -nv; j <= nv; ++j) {
        const double u = area.halfWidth * i / nu, v = area.halfDepth * j / nv;
        const Point p{area.centre.x + u * std::cos(a) + v * std::sin(a),
                      area.centre.z - u * std::sin(a) + v * std::cos(a)};
        for (const Area& other : areas_)
          if (other.gap(p) < margin) return false;
      }
    return true;
  }
  void take(Point p, double radius) { taken_.push_back({p, radius}); }
  void take(const Area& area) { areas_.push_back(area); }
  // A free spot drawn in the play area; the fallback when none is found is
  // the wish itself, so a crowded table still gives a scene.
  Point draw(Rng& rng, double radius, Point wish, double spread) {
    Point p = find(rng, radius, wish, spread);
    take(p, radius);
    return p;
  }
  Point find(Rng& rng, double radius, Point wish, double spread) const {
    for (int i = 0; i < 200; ++i) {
      Point p{wish.x + rng.uniform(-spread, spread), wish.z + rng.uniform(-spread, spread)};
      if (free(p, radius)) return p;
    }
    return wish;
  }

 private:
  Point min_, max_;
  std::vector<std::pair<Point, double>> taken_;
  std::vector<Area> areas_;
};

// Where the camera may look, widened by what it sees beyond its rectangle.
Plan planFor(SceneKind kind) {
  if (kind == SceneKind::Campaign) return Plan({285, 245}, {695, 660});
  return Plan({45, 20}, {470, 460});
}

class Builder {
 public:
  Builder(const Json& table, const Json& level, const Templates& templates, SceneKind kind)
      : table_(table),
        level_(level),
        templates_(templates),
        kind_(kind),
        hasEnemy_(level.contains("enemyBase")),
        rng_(field<uint64_t>(level, "seed")),
        player_(point(level, "playerStart")),
        enemy_(hasEnemy_ ? point(level, "enemyBase") : player_),
        side_(enemy_.x >= player_.x ? 1.0 : -1.0),
        plan_(planFor(kind)) {}

  Json build() {
    ground();
    sceneServices();
    playerBase();
    playerBuildings();
    if (hasEnemy_) {
      enemyBase();
      road();
      roadTowers();
    }
    water();
    hills();
    resources();
    rocks();
    return {{"objects", objects_}};
  }

 private:
  void add(Json o) { objects_.push_back(std::move(o)); }

  void ground() {
    const Json& g = child(table_, "ground");
    const Point centre =
        level_.contains("groundCenter") ? point(level_, "groundCenter") : point(g, "center");
    const double size = field<double>(level_, "groundSize");
    Json walk = flatPlane("Ground", centre, 0, size, g.at("color"));
    walk["layer"] = "Ground";
    walk["components"]["BoxCollider"] = {{"size", {size, 1, size}}, {"center", {0, -0.5, 0}}};
    walk["components"]["NavMeshWalkable"] = Json::object();
    add(std::move(walk));
    // To the horizon, past where anyone walks.
    add(flatPlane("Horizon", centre, -0.05, field<double>(g, "horizonSize"), g.at("horizonColor")));
    // Trodden earth under both camps.
    const Json earth = {0.45, 0.37, 0.22, 1};
    add(flatPlane("TerreCamp", player_, 0.02, 26, earth));
    if (hasEnemy_)
      add(flatPlane("TerreEnemy", enemy_, 0.02, field<double>(level_, "enemyBaseSize") + 16,
                    earth));
  }

  void sceneServices() {
    const Json& c = child(table_, "camera");
    const double height = field<double>(c, "height");
    const double pitch = field<double>(c, "pitch");
    // Looking at the headquarters from the start.
    const double back = height / std::tan(pitch * M_PI / 180.0);
    add({{"name", "Main Camera"},
         {"tag", "MainCamera"},
         {"transform",
          {{"position", {tidy(player_.x), height, tidy(player_.z - back)}},
           {"rotation", {pitch, 0, 0}}}},
         {"components",
          {{"Camera",
            {{"fieldOfView", field<double>(c, "fieldOfView")},
             {"farClip", field<double>(c, "farClip")}}},
           {"MultiSelectToggle", Json::object()},
           {"SelectionBehavior",
            {{"SelectionZone", "/SelectionZone"},
             {"SelectionZoneMulti", "/ZoneSelectionMultiple"}}}}}});
    // The ground markers of the selection: where an order goes, where a rectangle began.
    for (const char* marker : {"SelectionZone", "ZoneSelectionMultiple"})
      add({{"name", marker},
           {"active", false},
           {"components",
            {{"ModelInstance", {{"model", "Models/Ring"}}}, {"ZoneSelection", Json::object()}}}});
    add({{"name", "Sun"},
         {"transform", {{"rotation", {55, 35, 0}}}},
         {"components", {{"DirectionalLight", Json::object()}}}});
    add({{"name", "Canvas3D"}, {"components", {{"Canvas", {{"renderMode", "WorldSpace"}}}}}});
    // The group buttons call the camera's selection.
    std::set<std::string> known = templates_.managerOperations;
    known.insert({"AssignTo1", "AssignTo2", "AssignTo3"});
    add(screenCanvas(known, screenKind()));
    Json manager = {{"name", "GestionJeu"}, {"components", {{"GestionJeu", Json::object()}}}};
    manager["components"].update(templates_.managerComponents, true);
    if (kind_ == SceneKind::Village) manager["components"]["GestionJeu"]["isVillage"] = true;
    if (kind_ == SceneKind::VillageEnemy)
      manager["components"]["GestionJeu"]["isVillageEnemy"] = true;
    add(std::move(manager));
    add({{"template", "Audio/SoundManager"}});
    add({{"template", "Audio/GestionMusique"}});
    if (kind_ == SceneKind::Village)
      // At home the player sees everything: the fog is not drawn.
      add({{"template", "Fog/FogOfWar"}, {"components", {{"MeshRenderer", {{"enabled", false}}}}}});
    else
      add({{"template", "Fog/FogOfWar"}});
  }

  ScreenKind screenKind() const {
    switch (kind_) {
      case SceneKind::Village:
        return ScreenKind::Village;
      case SceneKind::VillageEnemy:
        return ScreenKind::VillageEnemy;
      case SceneKind::Campaign:
        break;
    }
    return field<int>(level_, "niveau") == 1 ? ScreenKind::Tutorial : ScreenKind::Level;
  }

  // A village's own troops in ranks of eight in front of the camp, toward the enemy.
  void troops(Point front) {
    int n = 0;
    for (const auto& [kind, count] : child(level_, "troops").items())
      for (int i = 0; i < count.get<int>(); ++i, ++n) {
        const int perRank = 8;
        const Point p{front.x + ((n % perRank) - (perRank - 1) / 2.0) * 3.5,
                      front.z + (n / perRank) * 3.5};
        add(unit("PrefabsPerso/" + kind, p, 0));
        plan_.take(p, 1.5);
      }
  }

  // The units the tutorial reveals when it teaches the selection rectangle,
  // hidden beside the rally point; an empty holder on the levels without them.
  Json tutorialGroup(Point rally) {
    Json group = {{"name", "Equipe1Tutorial"}, {"active", false}};
    Json units = Json::array();
    int n = 0;
    const Json kinds = level_.value("tutorialUnits", Json::object());
    for (const auto& [kind, count] : kinds.items())
      for (int i = 0; i < count.get<int>(); ++i, ++n) {
        const Point p{rally.x - side_ * (12 + 3.0 * n), rally.z - 4};
        units.push_back(unit("PrefabsPerso/" + kind, p, 0));
        plan_.take(p, 1.5);
      }
    if (!units.empty()) group["children"] = std::move(units);
    return group;
  }

  // The ghost that shows where an ordered building would stand: a translucent
  // hut whose trigger, as wide as the largest footprint and reaching into the
  // ground, counts its contacts. The manager hides it at start.
  Json placementGhost() const {
    return {{"name", "Buildable"},
            {"layer", "Placement"},
            {"transform", transform(player_)},
            {"components",
             {{"ModelInstance", {{"model", "Models/Buildings/Hute1"}}},
              {"BoxCollider", {{"isTrigger", true}, {"size", {9, 2, 7}}, {"center", {0, 0.5, 0}}}},
              {"Buildabled", {{"layerMask", {"Ground"}}}}}}};
  }

  void playerBase() {
    add(placed("BatimentPrefab/QG", player_));
    plan_.take(player_, 16);
    if (!templates_.campHasDropOff) {
      // Peons bring their loads to one of three points at the walls, inside the drop-off.
      const Point depots[] = {{-7, -3}, {0, -7.5}, {7, -3}};
      for (int i = 0; i < 3; ++i)
        add({{"name", "Depot" + std::to_string(i + 1)},
             {"transform", transform({player_.x + depots[i].x, player_.z + depots[i].z})}});
      Json dropOff = {
          {"name", "Siege"},
          {"transform", transform(player_)},
          {"components",
           {{"BoxCollider", {{"isTrigger", true}, {"size", {18, 4, 18}}, {"center", {0, 2, 0}}}}}}};
      dropOff["components"].update(templates_.behaviours.value("dropOff", Json::object()));
      add(std::move(dropOff));
    }
    add(placementGhost());
    const Point rally{player_.x + side_ * 4, player_.z + 20};
    add({{"name", "ZonePerso"}, {"transform", transform(rally)}});
    plan_.take(rally, 8);
    add(tutorialGroup(rally));

    // Peons stand by the camp's wood and mine, so that both are in sight.
    const int peons = field<int>(level_, "peons");
    for (int i = 0; i < peons; ++i) {
      const double toward = i % 2 == 0 ? -side_ : side_;
      add(unit("PrefabsPerso/Peon", {player_.x + toward * 12, player_.z - 2 + 4.0 * (i / 2)}, 0));
    }
    if (kind_ != SceneKind::Campaign) {
      troops({player_.x, player_.z + 18});
      return;
    }
    const int warriors = field<int>(level_, "warriors");
    for (int i = 0; i < warriors; ++i)
      add(unit("PrefabsPerso/Warrior", {rally.x - 1.5 * (warriors - 1) + 3.0 * i, rally.z}, 0));
  }

  // What the match manager counts as standing at the start: three Hutes in the
  // first level and one elsewhere (the population they give), and the second
  // level's Tower. Behind the camp, clear of the drop-off and of the strip
  // where trained units appear.
  void playerBuildings() {
    if (kind_ != SceneKind::Campaign) {
      // A village's buildings by kind and offset from the headquarters.
      for (const Json& b : level_.value("buildings", Json::array())) {
        const Point p{player_.x + b.at(1).get<double>(), player_.z + b.at(2).get<double>()};
        add(placed("BatimentPrefab/" + b.at(0).get<std::string>(), p));
        plan_.take(p, 7);
      }
      return;
    }
    const int niveau = field<int>(level_, "niveau");
    const Point huts[] = {{-16, -15}, {16, -15}, {-16, -23}};
    for (int i = 0; i < (niveau == 1 ? 3 : 1); ++i) {
      const Point p{player_.x + huts[i].x, player_.z + huts[i].z};
      add(placed("BatimentPrefab/Hute", p));
      plan_.take(p, 6);
    }
    if (niveau == 2) {
      const Point p{player_.x - side_ * 13, player_.z + 16};
      add(placed("BatimentPrefab/Tower", p));
      plan_.take(p, 5);
    }
  }

  void enemyBase() {
    const double size = field<double>(level_, "enemyBaseSize");
    plan_.take(enemy_, size * 0.5 + 14);
    add(placed("BatimentPrefab/QGEnemy", {enemy_.x, enemy_.z + size * 0.35}, 180));

    // Huts in a row facing the player: their warriors line up toward -z.
    const Json& huts = child(level_, "huts");
    const auto nHuts = static_cast<double>(huts.size());
    for (size_t i = 0; i < huts.size(); ++i) {
      const double x = enemy_.x + (static_cast<double>(i) - (nHuts - 1) / 2) * 20;
      Json hut = placed("BatimentPrefab/HuteEnemy", {x, enemy_.z + size * 0.05});
      hut["components"] = {
          {"ControlBatimentHandler", {{"newUnitTime", field<double>(huts[i], "newUnitTime")}}}};
      add(std::move(hut));
    }

    const int towers = field<int>(level_, "towers");
    const std::string layout = level_.value("towerLayout", std::string("front"));
    if (layout == "front") {
      // Towers guard the front, then the gaps between the huts, then the back;
      // spots as fractions of the base's size.
      const Point spots[] = {{-0.5, -0.55}, {0, -0.55},   {0.5, -0.55}, {-0.27, -0.1},
                             {0.27, -0.1},  {-0.45, 0.4}, {0.45, 0.4}};
      for (int i = 0; i < towers; ++i) {
        const Point spot = spots[i % 7];
        const double further = 8.0 * (i / 7);
        tower({enemy_.x + spot.x * size, enemy_.z + spot.z * size - further});
      }
    } else if (layout == "ring") {
      // Evenly round the camp, clear of the huts' row, none straight ahead.
      const double hutsHalf = (nHuts - 1) * 10 + 4;
      const double radius = std::max(size * 0.5 + 6, hutsHalf + 10);
      for (int i = 0; i < towers; ++i) {
        const double a = -M_PI / 2 + M_PI / towers + 2 * M_PI * i / towers;
        tower({enemy_.x + radius * std::cos(a), enemy_.z + radius * std::sin(a)});
      }
    } else if (layout == "road") {
      // Up to four stand along the road into the camp (placed with the road); the rest in front.
      roadTowers_ = std::min(towers, 4);
      const Point spots[] = {{-0.5, -0.55}, {0.5, -0.55}, {0, -0.55}};
      for (int i = 0; i < towers - roadTowers_; ++i) {
        const Point spot = spots[i % 3];
        tower({enemy_.x + spot.x * size, enemy_.z + spot.z * size - 8.0 * (i / 3)});
      }
    } else {
      throw std::runtime_error("\"towerLayout\" is \"front\", \"ring\" or \"road\"");
    }

    // A village's workshops, by template and offset from its centre.
    for (const Json& b : level_.value("enemyBuildings", Json::array())) {
      const Point p{enemy_.x + b.at(1).get<double>(), enemy_.z + b.at(2).get<double>()};
      add(placed("BatimentPrefab/" + b.at(0).get<std::string>(), p, 180));
      plan_.take(p, 7);
    }

    // The defenders stand in ranks between the huts and the towers.
    int n = 0;
    for (const auto& [kind, count] : child(level_, "enemyUnits").items()) {
      for (int i = 0; i < count.get<int>(); ++i, ++n) {
        const int perRank = 8;
        const double x = enemy_.x + ((n % perRank) - (perRank - 1) / 2.0) * 3.5;
        const double z = enemy_.z - size * 0.25 - (n / perRank) * 3.5;
        add(unit("PrefabsPersoEnemy/" + kind, {x, z}, 180));
      }
    }
  }

  void tower(Point p) {
    add(placed("BatimentPrefab/TowerEnemy", p, 180));
    plan_.take(p, 6);
  }

  // The towers of the "road" layout guard the road into the enemy camp: from
  // just outside its earth outward, 16 apart along the road, on alternate
  // sides of it.
  void roadTowers() {
    if (road_.size() < 2 || roadTowers_ == 0) return;
    const double start = field<double>(level_, "enemyBaseSize") * 0.5 + 16;
    double along = 0;
    int placed = 0;
    for (size_t k = road_.size() - 1; k > 0 && placed < roadTowers_; --k) {
      const Point a = road_[k], b = road_[k - 1];  // toward the player
      const double len = std::max(distance(a, b), 1e-6);
      for (; placed < roadTowers_; ++placed) {
        const double at = start + 16.0 * placed - along;
        if (at > len) break;
        const double side = placed % 2 == 0 ? 1 : -1;
        const Point p{a.x + (b.x - a.x) * at / len, a.z + (b.z - a.z) * at / len};
        tower({p.x - (b.z - a.z) / len * 9 * side, p.z + (b.x - a.x) / len * 9 * side});
      }
      along += len;
    }
  }

  void mine(Point p) {
    if (!templates_.mine.empty()) {
      add(placed(templates_.mine, p));
      return;
    }
    Json trigger = {
        {"name", "TriggerMine"},
        {"components",
         {{"BoxCollider", {{"isTrigger", true}, {"size", {10, 4, 10}}, {"center", {0, 2, 0}}}}}}};
    trigger["components"].update(templates_.behaviours.value("mineTrigger", Json::object()));
    add({{"name", "Mine"},
         {"transform", transform(p)},
         {"components",
          {{"ModelInstance", {{"model", templates_.mineModel}}},
           {"NavMeshObstacle", {{"size", {8, 4, 8}}, {"center", {0, 2, 0}}}}}},
         {"children", Json::array({std::move(trigger)})}});
  }

  void tree(Point p) {
    const double yaw = std::floor(rng_.uniform(0, 360));
    const double scale = rng_.uniform(0.85, 1.3);
    if (!templates_.tree.empty()) {
      Json t = placed(templates_.tree, p, yaw);
      t["transform"] = transform(p, yaw, scale);
      add(std::move(t));
      return;
    }
    Json t = {{"name", "SapinPrefab"},
              {"tag", "Arbres"},
              {"transform", transform(p, yaw, scale)},
              {"components", {{"ModelInstance", {{"model", templates_.treeModel}}}}}};
    t["components"].update(templates_.behaviours.value("tree", Json::object()));
    add(std::move(t));
  }

  // A wood takes its ground tree by tree, so its centre is only looked for.
  void wood(Point centre, int trees) {
    for (int i = 0, tries = 0; i < trees && tries < 400; ++tries) {
      const double a = rng_.uniform(0, 2 * M_PI);
      const double r = 14 * std::sqrt(rng_.uniform(0, 1));
      Point p{centre.x + r * std::cos(a), centre.z + r * std::sin(a)};
      if (!plan_.free(p, 1.4)) continue;
      plan_.take(p, 1.4);
      tree(p);
      ++i;
    }
  }

  // A trodden track from camp to camp, winding by the seed, that the woods keep clear of.
  void road() {
    const double length = distance(player_, enemy_);
    const double dx = (enemy_.x - player_.x) / length;
    const double dz = (enemy_.z - player_.z) / length;
    const double phase = rng_.uniform(0, 2 * M_PI);
    const int segments = static_cast<int>(length / 16);
    auto at = [&](int i) {
      const double t = static_cast<double>(i) / segments;
      const double bend = 28 * std::sin(t * M_PI) * std::sin(phase + t * 2.5 * M_PI);
      return Point{player_.x + dx * length * t - dz * bend,
                   player_.z + dz * length * t + dx * bend};
    };
    const Json colour = {0.5, 0.42, 0.27, 1};
    for (int i = 0; i <= segments; ++i) road_.push_back(at(i));
    for (int i = 0; i < segments; ++i) {
      const Point a = at(i);
      const Point b = at(i + 1);
      const Point mid{(a.x + b.x) / 2, (a.z + b.z) / 2};
      // The camps' own earth covers the ends.
      const double baseHalf = (field<double>(level_, "enemyBaseSize") + 16) / 2;
      if (std::max(std::abs(mid.x - enemy_.x), std::abs(mid.z - enemy_.z)) < baseHalf) continue;
      if (std::max(std::abs(mid.x - player_.x), std::abs(mid.z - player_.z)) < 13) continue;
      Json piece = flatPlane("Chemin", mid, 0.015, 1, colour);
      // A plane is square: the scale makes it a strip.
      piece["transform"]["scale"] = {6, 1, tidy(distance(a, b) + 3)};
      piece["transform"]["rotation"] = {0, tidy(std::atan2(b.x - a.x, b.z - a.z) * 180 / M_PI), 0};
      add(std::move(piece));
      plan_.take(mid, 6);
    }
  }

  // Ponds and streams, after the camps and the road and before anything that
  // grows or is dug: nothing stands in the water and no one walks into it. A
  // pond in the way of a camp or the road is an error in the table; a stream
  // leaves a ford wherever it would cross them.
  void water() {
    const Json ponds = level_.value("ponds", Json::array());
    const Json streams = level_.value("streams", Json::array());
    if (ponds.empty() && streams.empty()) return;
    const Json& look = child(table_, "water");
    const double bank = field<double>(look, "bank");
    const double margin = field<double>(look, "margin");
    int n = 0;
    for (const Json& p : ponds) {
      const auto size = field<std::vector<double>>(p, "size");
      if (size.size() != 2 || size[0] <= 0 || size[1] <= 0)
        throw std::runtime_error("a pond's \"size\" needs [width, depth] above 0");
      const Area area{point(p, "at"), size[0] / 2, size[1] / 2, p.value("yaw", 0.0)};
      if (!plan_.clear(area, margin + bank))
        throw std::runtime_error("the pond at [" + std::to_string(area.centre.x) + ", " +
                                 std::to_string(area.centre.z) +
                                 "] lies in the way of a camp, a building or the road");
      pool(area, look, n++);
    }
    for (const Json& st : streams) {
      const double width = field<double>(st, "width");
      const Json& points = child(st, "points");
      if (width <= 0 || !points.is_array() || points.size() < 2)
        throw std::runtime_error("a stream needs a \"width\" above 0 and two \"points\" or more");
      for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto a = points.at(i).get<std::vector<double>>();
        const auto b = points.at(i + 1).get<std::vector<double>>();
        if (a.size() != 2 || b.size() != 2)
          throw std::runtime_error("a stream's points are [x, z]");
        // Along the reach metre by metre: the runs clear of the camps and the
        // road are water; overlapping a little at the bends.
        const Point from{a[0], a[1]}, to{b[0], b[1]};
        const double length = distance(from, to);
        const double yaw = std::atan2(to.x - from.x, to.z - from.z) * 180 / M_PI;
        const int steps = std::max(1, static_cast<int>(length));
        auto at = [&](double t) {
          return Point{from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t};
        };
        auto dry = [&](int k) {
          const Area bit{at(double(k) / steps), width / 2, length / steps / 2, yaw};
          return !plan_.clear(bit, margin + bank);
        };
        for (int k = 0; k < steps;) {
          if (dry(k)) {
            ++k;
            continue;
          }
          int end = k;
          while (end < steps && !dry(end)) ++end;
          double t0 = double(k) / steps, t1 = double(end) / steps;
          const double overlap = width / 2 / length;
          if (k == 0 && i > 0) t0 -= overlap;
          if (end == steps && i + 2 < points.size()) t1 += overlap;
          const Point mid = at((t0 + t1) / 2);
          pool({mid, width / 2, (t1 - t0) * length / 2, yaw}, look, n++);
          k = end;
        }
      }
    }
  }

  // One flat piece of water on its bank, cut out of the navigation mesh.
  void pool(const Area& area, const Json& look, int n) {
    const double bank = field<double>(look, "bank");
    const double w = area.halfWidth * 2, d = area.halfDepth * 2;
    auto piece = [&](const std::string& name, double y, double width, double depth,
                     const Json& color) {
      Json o = flatPlane(name, area.centre, y, 1, color);
      o["transform"]["scale"] = {tidy(width), 1, tidy(depth)};
      if (area.yaw != 0) o["transform"]["rotation"] = {0, tidy(area.yaw), 0};
      return o;
    };
    add(piece("Rive", 0.022, w + 2 * bank, d + 2 * bank, look.at("bankColor")));
    // Pieces that meet at a bend stand at two heights, so they never flicker.
    Json water = piece("Eau", n % 2 == 0 ? 0.03 : 0.036, w, d, {1, 1, 1, 1});
    const double tile = field<double>(look, "tile");
    Json anim = look.at("animation");
    anim["textureSize"] = {tidy(w / tile * 10) / 10, tidy(d / tile * 10) / 10};
    water["components"]["MeshRenderer"] = {{"material", {{"texture", look.at("sheet")}}}};
    water["components"]["WaterAnim"] = std::move(anim);
    // The box is the plane's, times its scale: the whole piece and a little below.
    water["components"]["NavMeshObstacle"] = {{"size", {1, 3, 1}}, {"center", {0, 0.5, 0}}};
    add(std::move(water));
    plan_.take(Area{area.centre, area.halfWidth + bank, area.halfDepth + bank, area.yaw});
  }

  // Hills on the way, after the water and before anything that grows or is
  // dug: mounds that units walk round. One in the way of a camp, a building,
  // the road or the water is an error in the table, so the road always stays a
  // way between the camps.
  void hills() {
    const Json hills = level_.value("hills", Json::array());
    const double margin = 3;
    const double roadHalf = 3;
    for (const Json& h : hills) {
      const auto size = field<std::vector<double>>(h, "size");
      const double height = field<double>(h, "height");
      if (size.size() != 2 || size[0] <= 0 || size[1] <= 0 || height <= 0)
        throw std::runtime_error("a hill needs a \"size\" [width, depth] and a \"height\" above 0");
      const Area area{point(h, "at"), size[0] / 2, size[1] / 2, h.value("yaw", 0.0)};
      bool clear = plan_.clear(area, margin) && plan_.dry(area, margin);
      for (size_t i = 0; clear && i + 1 < road_.size(); ++i)
        // Along the road metre by metre.
        for (double t = 0; t < 1; t += 1 / std::max(1.0, distance(road_[i], road_[i + 1])))
          if (area.gap({road_[i].x + (road_[i + 1].x - road_[i].x) * t,
                        road_[i].z + (road_[i + 1].z - road_[i].z) * t}) < roadHalf + margin)
            clear = false;
      if (!clear)
        throw std::runtime_error("the hill at [" + std::to_string(area.centre.x) + ", " +
                                 std::to_string(area.centre.z) +
                                 "] lies in the way of a camp, a building, the road or the water");
      hill(area, height);
      plan_.take(area);
    }
  }

  // The model is 20 across and 5 tall; the obstacle and the trigger keep to
  // the steep part inside its flat foot. The trigger, low and on the layer
  // rays pass, turns the placement ghost red without catching a tap.
  void hill(const Area& area, double height) {
    const double sx = area.halfWidth / 10, sy = height / 5, sz = area.halfDepth / 10;
    Json t = {
        {"position", {tidy(area.centre.x), 0, tidy(area.centre.z)}},
        {"scale",
         {std::round(sx * 100) / 100, std::round(sy * 100) / 100, std::round(sz * 100) / 100}}};
    if (area.yaw != 0) t["rotation"] = {0, tidy(area.yaw), 0};
    const double low = std::round(0.5 / sy * 100) / 100;
    add({{"name", "Colline"},
         {"layer", "Ignore Raycast"},
         {"transform", std::move(t)},
         {"components",
          {{"ModelInstance", {{"model", "Models/Hill"}}},
           {"NavMeshObstacle", {{"size", {17, 5, 17}}, {"center", {0, 2.5, 0}}}},
           {"BoxCollider",
            {{"isTrigger", true},
             {"size", {16, low, 16}},
             {"center", {0, tidy(low * 1.3), 0}}}}}}});
  }

  // Boulders here and there: scenery that units walk round.
  void rocks() {
    const int count = 18;
    const Point middle{(player_.x + enemy_.x) / 2, (player_.z + enemy_.z) / 2};
    for (int i = 0; i < count; ++i) {
      const double size = rng_.uniform(1.5, 4.5);
      const Point p = plan_.draw(rng_, size + 3, middle, 200);
      const double grey = rng_.uniform(0.42, 0.55);
      add({{"name", "Rocher"},
           {"transform",
            {{"position", {tidy(p.x), tidy(size * 0.3), tidy(p.z)}},
             {"rotation", {tidy(rng_.uniform(-12, 12)), std::floor(rng_.uniform(0, 90)), 0}}}},
           {"components",
            {{"MeshFilter",
              {{"primitive", "Cube"},
               {"size", {tidy(size), tidy(size * 0.8), tidy(size * 0.9)}},
               {"color",
                {tidy(grey * 100) / 100, tidy(grey * 100) / 100, tidy(grey * 95) / 100, 1}}}},
             {"MeshRenderer", Json::object()},
             {"NavMeshObstacle", {{"size", {tidy(size), 3, tidy(size * 0.9)}}}}}}});
    }
  }

  void resources() {
    const int mines = field<int>(level_, "mines");
    const int woods = field<int>(level_, "woods");
    const int trees = field<int>(level_, "treesPerWood");
    const double size = hasEnemy_ ? field<double>(level_, "enemyBaseSize") : 0;
    // The camp's own mine and wood, in sight from the start.
    // A village may place them elsewhere ([dx, dz] from the headquarters).
    const Point mineAt = level_.contains("campMine") ? point(level_, "campMine") : Point{22, 8};
    const Point woodAt = level_.contains("campWood") ? point(level_, "campWood") : Point{26, 8};
    if (mines > 0)
      mine(plan_.draw(rng_, 7, {player_.x + side_ * mineAt.x, player_.z + mineAt.z}, 1));
    if (woods > 0)
      wood(plan_.find(rng_, 10, {player_.x - side_ * woodAt.x, player_.z + woodAt.z}, 1), trees);
    // A level may say where the others lie ("mineSpots", "woodSpots": [x, z]
    // each, in order); else one of each by the enemy, worth a raid, and the
    // rest along the way between the camps.
    const Json mineSpots = level_.value("mineSpots", Json::array());
    const Json woodSpots = level_.value("woodSpots", Json::array());
    auto spot = [](const Json& spots, int i) {
      const auto v = spots.at(static_cast<size_t>(i)).get<std::vector<double>>();
      if (v.size() != 2) throw std::runtime_error("a mine's or wood's spot is [x, z]");
      return Point{v[0], v[1]};
    };
    auto spotted = [&](int i) { return i - 1 < static_cast<int>(mineSpots.size()); };
    auto wooded = [&](int i) { return i - 1 < static_cast<int>(woodSpots.size()); };
    if (mines > 1 && (hasEnemy_ || spotted(1)))
      mine(spotted(1)
               ? placedMine(spot(mineSpots, 0))
               : plan_.draw(rng_, 9, {enemy_.x - side_ * (size * 0.5 + 25), enemy_.z - 10}, 6));
    if (woods > 1 && (hasEnemy_ || wooded(1)))
      wood(wooded(1)
               ? plan_.find(rng_, 12, spot(woodSpots, 0), 5)
               : plan_.find(rng_, 12,
                            {enemy_.x + side_ * (size * 0.5 + 22), enemy_.z - size * 0.5 - 12}, 6),
           trees);
    const Point middle{(player_.x + enemy_.x) / 2, (player_.z + enemy_.z) / 2};
    for (int i = 2; i < mines; ++i)
      mine(spotted(i) ? placedMine(spot(mineSpots, i - 1)) : plan_.draw(rng_, 9, middle, 150));
    for (int i = 2; i < woods; ++i)
      wood(wooded(i) ? plan_.find(rng_, 12, spot(woodSpots, i - 1), 5)
                     : plan_.find(rng_, 12, middle, 170),
           trees);
  }

  // A mine where the table puts it, moved by a few metres at most; an error
  // when there is no room there (water, a hill, a camp or the road).
  Point placedMine(Point wish) {
    const Point p = plan_.find(rng_, 9, wish, 5);
    if (!plan_.free(p, 9))
      throw std::runtime_error("the mine at [" + std::to_string(wish.x) + ", " +
                               std::to_string(wish.z) + "] finds no free ground");
    plan_.take(p, 9);
    return p;
  }

  const Json& table_;
  const Json& level_;
  const Templates& templates_;
  SceneKind kind_;
  bool hasEnemy_;  // an enemy camp to place; the own village has none
  Rng rng_;
  Point player_;
  Point enemy_;
  double side_;  // +1 when the enemy lies toward +x
  Plan plan_;
  std::vector<Point> road_;  // the road's bends, from the player's camp to the enemy's
  int roadTowers_ = 0;       // enemy towers that stand along the road
  Json objects_ = Json::array();
};

}  // namespace

Json buildLevelScene(const Json& table, const Json& level, const Templates& templates,
                     SceneKind kind) {
  return Builder(table, level, templates, kind).build();
}

}  // namespace levelgen
