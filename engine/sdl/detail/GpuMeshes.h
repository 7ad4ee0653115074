#pragma once
// Engine-private: meshes uploaded once to the GPU, freed when the mesh goes.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/core/Mesh.h"

namespace eng {

struct GpuMesh {
  GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
  GLsizei indexCount = 0;
  size_t instanceCapacity = 0;  // instances the instance buffer holds
};

class GpuMeshes {
 public:
  ~GpuMeshes();
  // The uploaded form of a mesh (uploaded on first use).
  GpuMesh& get(const MeshPtr& mesh);
  // Frees the meshes nobody holds any more.
  void collect();

  // Per-instance data: model matrix, colour, texture offset and scale.
  struct Instance {
    float model[16];
    float color[4];
    float uvOffsetScale[4];
  };

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace eng
