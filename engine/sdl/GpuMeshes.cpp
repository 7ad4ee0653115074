/*
 * Keeps one GPU copy of each living mesh, uploaded the first time get() is asked for it. Entries
 * are keyed by the mesh's address and watch the mesh without keeping it alive, so an expired entry
 * marks buffers to free. get() replaces such an entry if the address is used again, and collect()
 * sweeps out the others. Deleting GL objects needs the context, so the destructor must run while
 * it is still current.
 */
#include "engine/sdl/detail/GpuMeshes.h"

#include <cstddef>
#include <vector>

namespace eng {
namespace {

struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
  float uv[2];
};

void release(GpuMesh& g) {
  glDeleteBuffers(1, &g.vertices);
  glDeleteBuffers(1, &g.indices);
  glDeleteBuffers(1, &g.instances);
  glDeleteVertexArrays(1, &g.vao);
}

GpuMesh upload(const Mesh& m) {
  Mesh withNormals;
  const Mesh* src = &m;
  if (m.normals.size() != m.positions.size()) {  // flat-lit without them otherwise
    withNormals = m;
    withNormals.computeNormals();
    src = &withNormals;
  }
  // Positions set the vertex count. Vertices beyond the end of the colour list become white, and
  // those beyond the uv list get 0, 0.
  std::vector<Vertex> vertices(src->positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    const glm::vec3 p = src->positions[i], n = src->normals[i];
    const glm::vec4 c = i < src->colors.size() ? src->colors[i] : glm::vec4(1.0f);
    const glm::vec2 t = i < src->uvs.size() ? src->uvs[i] : glm::vec2(0.0f);
    v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {t.x, t.y}};
  }
  GpuMesh g;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  // Each call ties the attribute to the buffer bound to GL_ARRAY_BUFFER at that moment, so the
  // right buffer must be bound first.
  auto attrib = [](GLuint index, GLint size, size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attrib(0, 3, offsetof(Vertex, position), sizeof(Vertex));
  attrib(1, 3, offsetof(Vertex, normal), sizeof(Vertex));
  attrib(2, 4, offsetof(Vertex, color), sizeof(Vertex));
  attrib(3, 2, offsetof(Vertex, uv), sizeof(Vertex));

  glGenBuffers(1, &g.indices);
  // The vertex array records this binding, so it must be made while the array is bound; drawing
  // then needs only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(src->indices.size() * 4),
               src->indices.data(), GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(src->indices.size());

  // Instance attributes 4-7 (model matrix columns), 8 (colour), 9 (uv offset, scale).
  glGenBuffers(1, &g.instances);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  const auto stride = static_cast<GLsizei>(sizeof(GpuMeshes::Instance));
  for (GLuint col = 0; col < 4; ++col) {
    // A matrix attribute takes four slots of one vec4 each: column 2 is attribute 6, 32 bytes into
    // the matrix. The divisor of 1 advances it once per instance instead of once per vertex.
    attrib(4 + col, 4, offsetof(GpuMeshes::Instance, model) + col * 16, stride);
    glVertexAttribDivisor(4 + col, 1);
  }
  attrib(8, 4, offsetof(GpuMeshes::Instance, color), stride);
  glVertexAttribDivisor(8, 1);
  attrib(9, 4, offsetof(GpuMeshes::Instance, uvOffsetScale), stride);
  glVertexAttribDivisor(9, 1);
  glBindVertexArray(0);
  return g;
}

}  // namespace

GpuMeshes::~GpuMeshes() {
  for (auto& [key, e] : entries_) release(e.gpu);
}

GpuMesh& GpuMeshes::get(const MeshPtr& mesh) {
  auto it = entries_.find(mesh.get());
  if (it != entries_.end() && !it->second.mesh.expired()) return it->second.gpu;
  if (it != entries_.end()) {  // same address, a new mesh
    release(it->second.gpu);
    entries_.erase(it);
  }
  Entry& e = entries_[mesh.get()];
  e.mesh = mesh;
  e.gpu = upload(*mesh);
  return e.gpu;
}

void GpuMeshes::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second.gpu);
      // erase() returns the next entry, so the loop advances itself only when nothing was removed.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
