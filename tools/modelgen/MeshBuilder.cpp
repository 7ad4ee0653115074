/*
 * Turns simple shapes into arrays of positions, normals, colours and indices. Shapes add their
 * data through vertex() and triangle(), which keeps the three vertex arrays equally long and lets
 * many shapes share one mesh. A triangle a, b, c faces along cross(b - a, c - a), and the corner
 * orders below follow from that, so swapping two corners turns a face inside out. Hard edges come
 * from giving each face its own vertices, smooth shading from normals that neighbouring faces have
 * in common.
 */
#include "MeshBuilder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace modelgen {
namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec3 point(const glm::mat4& at, glm::vec3 p) {
  return glm::vec3(at * glm::vec4(p, 1.0f));
}

// The inverse transpose keeps a normal at right angles to its surface under uneven scaling:
// stretching x by 2 turns (1, 1, 0) towards (0.5, 1, 0). The matrix must not flatten an axis, or
// it has no inverse.
glm::vec3 direction(const glm::mat4& at, glm::vec3 n) {
  return glm::normalize(glm::transpose(glm::inverse(glm::mat3(at))) * n);
}

// Four corners of a flat face, front side where cross(b - a, c - a) points.
void flatQuad(MeshBuilder& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
  // The cross product of the diagonals uses all four corners and points the same way as the two
  // triangles. One shared normal makes them shade as a single face.
  const glm::vec3 n = glm::normalize(glm::cross(c - a, d - b));
  const uint32_t i0 = m.vertex(a, n, color), i1 = m.vertex(b, n, color);
  const uint32_t i2 = m.vertex(c, n, color), i3 = m.vertex(d, n, color);
  m.triangle(i0, i1, i2);
  m.triangle(i0, i2, i3);
}

}  // namespace

// A repeatable hash in place of a random generator: the same seed, a and b give the same value, so
// a model comes out alike on each run. Negative a and b are fine, as the casts wrap. The low 24
// bits, which a float holds exactly, are scaled to -1 to 1 with both ends included.
float noise(uint32_t seed, int a, int b) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(a) * 0x85EBCA6Bu ^
               static_cast<uint32_t>(b) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

// Angles are in degrees, and roll is applied first, then pitch, then yaw. A pitch of 90 turns +y
// to +z, which is how upright shapes are laid forward.
glm::quat euler(float pitch, float yaw, float roll) {
  const glm::quat qx = glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::mat4 placeAt(glm::vec3 position) {
  return glm::translate(glm::mat4(1.0f), position);
}

// Rotates about the shape's own origin first and moves it afterwards, so the position is not
// affected by the angles.
glm::mat4 placeAt(glm::vec3 position, glm::vec3 eulerDegrees) {
  return placeAt(position) * glm::mat4_cast(euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z));
}

uint32_t MeshBuilder::vertex(glm::vec3 p, glm::vec3 n, glm::vec4 color) {
  positions.push_back(p);
  normals.push_back(n);
  colors.push_back(color);
  return static_cast<uint32_t>(positions.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

// The corners must not lie on one line, or the normal has no length to divide by. The three
// vertex() calls may run in any order, so do not count on a having the lowest index.
void MeshBuilder::flatTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
  const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
  triangle(vertex(a, n, color), vertex(b, n, color), vertex(c, n, color));
}

void MeshBuilder::box(const glm::mat4& at, glm::vec3 size, glm::vec4 color) {
  const glm::vec3 h = size * 0.5f;
  // Each face: outward normal n and edges u, v with cross(u, v) = n.
  struct Face {
    glm::vec3 n, u, v;
  } faces[] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Face& f : faces) {
    // c is the centre of the face and u, v are half its edges, so c - u - v and the rest are its
    // corners. Vertices are not shared between faces, which keeps the box's edges hard.
    const glm::vec3 c = f.n * h, u = f.u * h, v = f.v * h;
    const glm::vec3 n = direction(at, f.n);
    const uint32_t i0 = vertex(point(at, c - u - v), n, color);
    const uint32_t i1 = vertex(point(at, c + u - v), n, color);
    const uint32_t i2 = vertex(point(at, c + u + v), n, color);
    const uint32_t i3 = vertex(point(at, c - u + v), n, color);
    triangle(i0, i1, i2);
    triangle(i0, i2, i3);
  }
}

// Stands on its origin and grows to +y, whereas box and block are centred on theirs. The sides
// carry the normals of the round shape and look smooth; the flat caps have vertices of their own.
void MeshBuilder::cylinder(const glm::mat4& at, float radius, float height, int segments,
                           glm::vec4 color) {
  const glm::vec3 bottomCentre = point(at, {0, 0, 0}), topCentre = point(at, {0, height, 0});
  for (int k = 0; k < segments; ++k) {
    const float a0 = 2.0f * kPi * k / segments, a1 = 2.0f * kPi * (k + 1) / segments;
    const glm::vec3 r0(std::cos(a0), 0, std::sin(a0)), r1(std::cos(a1), 0, std::sin(a1));
    const glm::vec3 b0 = point(at, r0 * radius), b1 = point(at, r1 * radius);
    const glm::vec3 t0 = point(at, r0 * radius + glm::vec3(0, height, 0));
    const glm::vec3 t1 = point(at, r1 * radius + glm::vec3(0, height, 0));
    const glm::vec3 n0 = direction(at, r0), n1 = direction(at, r1);
    const uint32_t i0 = vertex(b0, n0, color), i1 = vertex(b1, n1, color);
    const uint32_t i2 = vertex(t1, n1, color), i3 = vertex(t0, n0, color);
    triangle(i0, i3, i2);
    triangle(i0, i2, i1);
    flatTriangle(topCentre, t1, t0, color);
    flatTriangle(bottomCentre, b0, b1, color);
  }
}

// Each side is a flat triangle, so the cone looks faceted, and the base is closed.
void MeshBuilder::cone(const glm::mat4& at, float radius, float height, int segments,
                       glm::vec4 color) {
  const glm::vec3 tip = point(at, {0, height, 0}), centre = point(at, {0, 0, 0});
  for (int k = 0; k < segments; ++k) {
    const float a0 = 2.0f * kPi * k / segments, a1 = 2.0f * kPi * (k + 1) / segments;
    const glm::vec3 b0 = point(at, glm::vec3(std::cos(a0), 0, std::sin(a0)) * radius);
    const glm::vec3 b1 = point(at, glm::vec3(std::cos(a1), 0, std::sin(a1)) * radius);
    flatTriangle(b0, tip, b1, color);
    flatTriangle(centre, b0, b1, color);
  }
}

// Works in the mesh's own space, without a placement matrix. `cells` must be at least 1, since the
// step divides by it. A size of 200 with 100 cells gives a step of 2 and 101 x 101 vertices.
void MeshBuilder::grid(float size, int cells, const std::function<float(float, float)>& height,
                       const std::function<glm::vec4(glm::vec3)>& color) {
  // Indices count from here, so the grid can follow other shapes in the same mesh.
  const uint32_t first = static_cast<uint32_t>(positions.size());
  const float step = size / cells, start = -size * 0.5f;
  const int side = cells + 1;
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) {
      const float x = start + i * step, z = start + j * step;
      const glm::vec3 p(x, height(x, z), z);
      // The normal starts at zero because the loop over the triangles adds to it.
      vertex(p, glm::vec3(0.0f), color(p));
    }
  auto at = [&](int i, int j) { return first + static_cast<uint32_t>(j * side + i); };
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      triangle(a, c, b);  // cross(c - a, b - a) points up
      triangle(a, d, c);
    }
  // Smooth normals: area-weighted face normals of the grid's own triangles.
  const size_t firstIndex = indices.size() - static_cast<size_t>(cells) * cells * 6;
  // The grid's indices are the last ones in the array, six per cell. The cross product is left at
  // its full length, twice the triangle's area, and that is what weights the sum.
  for (size_t k = firstIndex; k < indices.size(); k += 3) {
    const glm::vec3 pa = positions[indices[k]], pb = positions[indices[k + 1]],
                    pc = positions[indices[k + 2]];
    const glm::vec3 n = glm::cross(pb - pa, pc - pa);
    for (int m = 0; m < 3; ++m) normals[indices[k + m]] += n;
  }
  // Normalizing has to wait until all the triangles have been added. Starting at `first` leaves
  // the normals of earlier shapes alone.
  for (size_t v = first; v < positions.size(); ++v) normals[v] = glm::normalize(normals[v]);
}

void MeshBuilder::block(const glm::mat4& at, glm::vec3 size, glm::vec2 top, glm::vec4 color) {
  // Corner (x, y, z), each 0 or 1 for the low or high side.
  auto corner = [&](int x, int y, int z) {
    // `size` gives the bottom's width and depth, `top` those of the upper face, with top.y
    // measured along z. A 1.8 wide bottom under a 0.7 wide top has corners at x = 0.9 below and
    // 0.35 above.
    const glm::vec2 half = (y ? top : glm::vec2(size.x, size.z)) * 0.5f;
    return point(at,
                 {x ? half.x : -half.x, y ? size.y * 0.5f : -size.y * 0.5f, z ? half.y : -half.y});
  };
  const int faces[6][4][3] = {
      {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
  };
  for (const auto& f : faces) {
    glm::vec3 c[4];
    for (int k = 0; k < 4; ++k) c[k] = corner(f[k][0], f[k][1], f[k][2]);
    // The top and bottom edges of each side are parallel, so its four corners stay in one plane
    // and one normal fits them.
    flatQuad(*this, c[0], c[1], c[2], c[3], color);
  }
}

// The two ends must differ, or the beam has no direction.
void MeshBuilder::beam(glm::vec3 from, glm::vec3 to, glm::vec2 thickness, glm::vec4 color) {
  const glm::vec3 y = glm::normalize(to - from);
  // A beam running nearly along z would make the cross product with z vanish, so it is measured
  // against x. For a beam straight along z, thickness.x then runs up and down; for an upright one
  // it runs along x.
  const glm::vec3 ref = std::abs(y.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
  const glm::vec3 x = glm::normalize(glm::cross(y, ref)), z = glm::cross(x, y);
  glm::mat4 at(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4((from + to) * 0.5f, 1));
  box(at, {thickness.x, glm::length(to - from), thickness.y}, color);
}

// Turns the profile, radius in x and height in y, about the y axis. List it from the bottom up so
// that the faces look outwards. An end is closed only where its radius is 0.
void MeshBuilder::lathe(const glm::mat4& at, const std::vector<glm::vec2>& profile, int segments,
                        const Paint& paint, float lumps, uint32_t seed) {
  const int rings = static_cast<int>(profile.size());
  // The points are worked out once and shared by neighbouring faces, so lumps move their common
  // corners together and open no cracks.
  std::vector<glm::vec3> p(static_cast<size_t>(rings) * segments);
  for (int k = 0; k < rings; ++k)
    for (int j = 0; j < segments; ++j) {
      const float a = 2.0f * kPi * j / segments, r0 = profile[k].x;
      // With lumps at 0.1 a radius of 0.5 varies from 0.45 to 0.55. Both shifts scale with the
      // radius, so a point at radius 0 stays put and the end remains closed.
      const float r = r0 * (1.0f + lumps * noise(seed, k, j));
      const float y = profile[k].y + lumps * 0.3f * r0 * noise(seed + 1, k, j);
      p[k * segments + j] = point(at, {r * std::cos(a), y, r * std::sin(a)});
    }
  auto flatIfAny = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    // Where a ring has radius 0 its points coincide and one of the strip's two triangles is empty.
    // It is skipped, as it would have no valid normal.
    if (glm::length(glm::cross(b - a, c - a)) > 1e-9f) flatTriangle(a, b, c, color);
  };
  for (int k = 0; k + 1 < rings; ++k)
    for (int j = 0; j < segments; ++j) {
      // The last segment wraps round to the first column of points, which closes the seam exactly.
      const int next = (j + 1) % segments;
      const glm::vec3 a = p[k * segments + j], b = p[(k + 1) * segments + j];
      const glm::vec3 c = p[(k + 1) * segments + next], d = p[k * segments + next];
      // paint takes the segment first and the band second, and is asked once per face so that both
      // triangles match.
      const glm::vec4 color = paint(j, k);
      const glm::vec3 n = glm::cross(b - a, c - a);
      // Flat means that d lies in the plane of a, b and c. The length tests come first: they rule
      // out a zero normal before it is normalized, and faces that shrink to a triangle at a radius
      // of 0.
      const bool flat = glm::length(n) > 1e-9f && glm::length(d - a) > 1e-6f &&
                        std::abs(glm::dot(glm::normalize(n), d - a)) < 1e-5f;
      if (flat) {  // one quad of four vertices rather than two triangles of three
        flatQuad(*this, a, b, c, d, color);
        continue;
      }
      flatIfAny(a, b, c, color);
      flatIfAny(a, c, d, color);
    }
}

void MeshBuilder::lathe(const glm::mat4& at, const std::vector<glm::vec2>& profile, int segments,
                        glm::vec4 color) {
  lathe(at, profile, segments, [color](int, int) { return color; });
}

// Unlike cone, this leaves the base open, so it belongs sunk into another part.
void MeshBuilder::spike(const glm::mat4& at, float radius, float height, int segments,
                        glm::vec4 color) {
  lathe(at, {{radius, 0}, {0, height}}, segments, color);
}

void MeshBuilder::ring(const glm::mat4& at, float inner, float outer, int segments,
                       glm::vec4 color) {
  // One normal serves the whole ring, which faces only the matrix's +y side.
  const glm::vec3 up = direction(at, {0, 1, 0});
  auto rim = [&](float r, int j) {
    const float a = 2.0f * kPi * j / segments;
    return vertex(point(at, {r * std::cos(a), 0, r * std::sin(a)}), up, color);
  };
  std::vector<uint32_t> in, out;
  // Without a hole the ring becomes a disc fanned round one centre vertex: 24 segments give 25
  // vertices and 24 triangles. With a hole the 0 is never used.
  const uint32_t centre = inner <= 0.0f ? vertex(point(at, {0, 0, 0}), up, color) : 0;
  for (int j = 0; j < segments; ++j) {
    if (inner > 0.0f) in.push_back(rim(inner, j));
    out.push_back(rim(outer, j));
  }
  if (inner <= 0.0f) {
    for (int j = 0; j < segments; ++j) triangle(centre, out[(j + 1) % segments], out[j]);
    return;
  }
  for (int j = 0; j < segments; ++j) {
    const int n = (j + 1) % segments;
    triangle(in[j], in[n], out[n]);
    triangle(in[j], out[n], out[j]);
  }
}

}  // namespace modelgen
