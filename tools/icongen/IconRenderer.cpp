/*
 * Draws placed models into a square RGBA icon on the CPU. The triangles of the whole scene are
 * gathered in camera axes first, because the scale that fits them to the icon depends on their
 * common bounds. They are then drawn with a depth buffer on a grid `supersample` times finer than
 * the icon, an outline is added around the covered pixels, and each block of the grid is averaged
 * into one pixel. Alpha on the grid doubles as the coverage mark: 1 where a triangle was drawn, 0
 * where none was.
 */
#include "IconRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace icongen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Until render() has fitted the scene, x and y are still in the camera's axes, with y pointing up.
struct Vertex {
  glm::vec3 p;  // x, y on the supersampled grid (rows from the top), z depth toward the scene
  glm::vec3 n;  // scene normal
  glm::vec4 c;
};

struct Triangle {
  Vertex v[3];
};

struct Camera {
  glm::vec3 forward, right, up;

  // Angles are in degrees, and a positive pitch looks down: yaw 0 with pitch 30 gives forward (0,
  // -0.5, 0.87). Pitch must stay clear of 90 either way, where forward lines up with the y axis
  // and the cross product has almost no length to normalise.
  explicit Camera(View view) {
    const float yaw = view.yaw * kPi / 180.0f, pitch = view.pitch * kPi / 180.0f;
    forward = {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    // The game's world is left-handed: looking along +z, +x is to the right.
    right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
    up = glm::cross(forward, right);
  }
  // A parallel projection: nothing is divided by distance, so size does not change with depth. z
  // grows away from the viewer.
  glm::vec3 project(glm::vec3 p) const {
    return {glm::dot(p, right), glm::dot(p, up), glm::dot(p, forward)};
  }
};

glm::mat4 localMatrix(const modelgen::NodeSpec& node) {
  return glm::translate(glm::mat4(1.0f), node.position) * glm::mat4_cast(node.rotation) *
         glm::scale(glm::mat4(1.0f), node.scale);
}

// Scene triangles of one placed model, in the camera's axes (not yet scaled).
void collect(const Placed& placed, const Camera& camera, std::vector<Triangle>& out) {
  const modelgen::ModelSpec& model = *placed.model;
  if (model.blend) return;  // shadows and rings: see-through, no part of the shape
  const size_t count = model.nodes.size();
  std::vector<glm::mat4> world(count);
  std::vector<int> state(count, 0);  // 0 not yet, 1 placed, 2 hidden
  // Parents may come after their children in the list, so resolve on demand.
  auto resolve = [&](auto&& self, size_t i) -> int {
    if (state[i] != 0) return state[i];
    const modelgen::NodeSpec& node = model.nodes[i];
    // State 2 is passed on to the children below, so hiding a node hides its whole subtree.
    if (placed.hidden.count(node.name)) return state[i] = 2;
    glm::mat4 parent = placed.at;
    if (node.parent >= 0) {
      // The recursive call fills the parent's matrix before it is read. Parent links must not form
      // a loop, or this would not end.
      if (self(self, static_cast<size_t>(node.parent)) == 2) return state[i] = 2;
      parent = world[static_cast<size_t>(node.parent)];
    }
    world[i] = parent * localMatrix(node);
    return state[i] = 1;
  };
  for (size_t i = 0; i < count; ++i) {
    // A node without a mesh has still been resolved, since its children build on its matrix.
    if (resolve(resolve, i) != 1 || model.nodes[i].mesh < 0) continue;
    const modelgen::MeshBuilder& mesh = model.meshes[static_cast<size_t>(model.nodes[i].mesh)];
    // The inverse transpose keeps normals perpendicular under uneven scaling: with scale (2, 1, 1)
    // the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world[i])));
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      Triangle tri;
      bool opaque = true;
      for (int k = 0; k < 3; ++k) {
        const uint32_t idx = mesh.indices[t + static_cast<size_t>(k)];
        const glm::vec3 p = glm::vec3(world[i] * glm::vec4(mesh.positions[idx], 1.0f));
        tri.v[k] = {camera.project(p), glm::normalize(normalMatrix * mesh.normals[idx]),
                    mesh.colors[idx]};
        opaque = opaque && mesh.colors[idx].a > 0.99f;
      }
      // One see-through corner drops the whole triangle, which then does not count toward the
      // bounds either.
      if (opaque) out.push_back(tri);
    }
  }
}

// Twice the signed area of a, b, p; the sign tells on which side of the line a-b the point lies.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

std::vector<uint8_t> IconRenderer::render(const std::vector<Placed>& scene, View view) const {
  const Camera camera(view);
  std::vector<Triangle> tris;
  for (const Placed& placed : scene) collect(placed, camera, tris);

  const int side = size * supersample;
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Triangle& t : tris)
    for (const Vertex& v : t.v) {
      lo = glm::min(lo, glm::vec2(v.p));
      hi = glm::max(hi, glm::vec2(v.p));
    }
  // Only the top `fitTop` share of the height is fitted: with y from 0 to 4 and 0.5, `lo.y`
  // becomes 2. What lies lower may run off the grid, where the row limits cut it.
  lo.y = hi.y - (hi.y - lo.y) * view.fitTop;
  // Fit the shape, its outline included, inside the margin, centred.
  const float room = static_cast<float>(side) * (1.0f - 2.0f * margin) -
                     2.0f * outline * static_cast<float>(supersample);
  // The floor keeps the division finite for a shape without extent. With no triangles at all
  // nothing is drawn and the icon stays fully transparent.
  const glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-4f));
  // One factor for both axes keeps the proportions; the longer side fills the room.
  const float k = room / std::max(extent.x, extent.y);
  const glm::vec2 mid = (lo + hi) * 0.5f;
  const float centre = static_cast<float>(side) * 0.5f;
  for (Triangle& t : tris)
    for (Vertex& v : t.v) {
      v.p.x = centre + (v.p.x - mid.x) * k;
      v.p.y = centre - (v.p.y - mid.y) * k;  // rows from the top
    }

  // Lit from above, a little left and toward the viewer.
  const glm::vec3 light =
      glm::normalize(camera.up * 0.9f - camera.right * 0.45f - camera.forward * 0.6f);
  const size_t pixels = static_cast<size_t>(side) * static_cast<size_t>(side);
  std::vector<float> depth(pixels, std::numeric_limits<float>::max());
  std::vector<glm::vec4> color(pixels, glm::vec4(0.0f));
  for (const Triangle& t : tris) {
    const glm::vec2 a(t.v[0].p), b(t.v[1].p), c(t.v[2].p);
    const float area = edge(a, b, c);
    // Triangles seen edge-on cover nothing and would divide by almost zero below.
    if (std::fabs(area) < 1e-6f) continue;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        // Dividing by the signed area makes the weights positive inside for either winding, so
        // both faces of a triangle are drawn.
        const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
        if (w0 < 0 || w1 < 0 || w2 < 0) continue;
        const float z = w0 * t.v[0].p.z + w1 * t.v[1].p.z + w2 * t.v[2].p.z;
        const size_t i =
            static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x);
        // At equal depth the triangle drawn first stays, so the order of the scene decides ties.
        if (z >= depth[i]) continue;
        depth[i] = z;
        glm::vec3 n = glm::normalize(w0 * t.v[0].n + w1 * t.v[1].n + w2 * t.v[2].n);
        if (glm::dot(n, camera.forward) > 0) n = -n;  // the inside of an open shape
        const glm::vec4 base = w0 * t.v[0].c + w1 * t.v[1].c + w2 * t.v[2].c;
        // Ranges from 0.45 in shadow to 1.15 facing the light; the clamp below stops bright
        // colours from passing 1.
        const float shade = 0.45f + 0.7f * std::max(0.0f, glm::dot(n, light));
        color[i] = glm::vec4(glm::min(glm::vec3(base) * shade, glm::vec3(1.0f)), 1.0f);
      }
  }

  // The outline: uncovered pixels near the shape, solid over its first pixel and
  // fading over its second.
  const float reach = outline * static_cast<float>(supersample);
  const int r = static_cast<int>(std::ceil(reach));
  // The outline goes into a copy, because the search reads `color`: written there, outline pixels
  // would pass for the shape and the outline would keep growing.
  std::vector<glm::vec4> framed = color;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x);
      if (color[i].a > 0) continue;
      // Starts beyond the reach, so a pixel with no covered neighbour is skipped. The search
      // window is square, and the distance test rounds it off.
      float nearest = reach + 1.0f;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= side || sy >= side) continue;
          if (color[static_cast<size_t>(sy) * static_cast<size_t>(side) + static_cast<size_t>(sx)]
                  .a <= 0)
            continue;
          nearest = std::min(nearest, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        }
      if (nearest > reach) continue;
      const float fade = static_cast<float>(supersample);
      // With `supersample` 4 and a reach of 8, a distance of 3 gives 5 / 4, clamped to 1, a
      // distance of 6 gives 0.5 and a distance of 8 gives 0.
      const float alpha = std::clamp((reach - nearest) / fade, 0.0f, 1.0f);
      if (alpha > 0) framed[i] = glm::vec4(glm::vec3(outlineColor), outlineColor.a * alpha);
    }

  // Averaged down with premultiplied alpha, so the edges do not darken or glow.
  std::vector<uint8_t> out(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  const float samples = static_cast<float>(supersample * supersample);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      glm::vec4 sum(0.0f);
      for (int sy = 0; sy < supersample; ++sy)
        for (int sx = 0; sx < supersample; ++sx) {
          const glm::vec4 c =
              framed[static_cast<size_t>(y * supersample + sy) * static_cast<size_t>(side) +
                     static_cast<size_t>(x * supersample + sx)];
          sum += glm::vec4(glm::vec3(c) * c.a, c.a);
        }
      sum /= samples;
      // Dividing by alpha returns to straight colour: one opaque red sample among four sums to
      // 0.25 red and 0.25 alpha, which gives full red at a quarter alpha. Empty blocks skip the
      // division by zero.
      const glm::vec3 rgb = sum.a > 0 ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
      uint8_t* px =
          &out[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      for (int ch = 0; ch < 3; ++ch)
        px[ch] = static_cast<uint8_t>(std::lround(std::clamp(rgb[ch], 0.0f, 1.0f) * 255.0f));
      px[3] = static_cast<uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
    }
  return out;
}

}  // namespace icongen
