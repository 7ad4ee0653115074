/*
 * Draws a frame in the Draw phase: clear, meshes, particles, interface in the world, screen lines,
 * interface on the screen, then any screenshots. Visible meshes become items that are sorted and
 * drawn in instanced batches, with GPU copies fetched from the mesh and texture caches. Without a
 * main camera the scene and world interface are skipped, but lines and the screen interface still
 * appear. Each pass sets the GL state it relies on, and the mesh and particle passes turn depth
 * writes back on when done.
 */
#include "engine/sdl/Renderer.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <optional>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/DirectionalLight.h"
#include "engine/core/Frustum.h"
#include "engine/core/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/ParticleEmitter.h"
#include "engine/core/Screen.h"
#include "engine/core/VisibleMeshes.h"
#include "engine/core/World.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/detail/GlProgram.h"
#include "engine/sdl/detail/GpuMeshes.h"
#include "engine/sdl/detail/GpuTextures.h"
#include "engine/sdl/detail/Shaders.h"
#include "engine/sdl/detail/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Holds the GL objects and the buffers reused from frame to frame. Its members create GL objects
// as they are built, so the window's context must be current by then. Members are built in order
// of declaration, so gpuTextures has to stay above ui, which is given it.
struct Renderer::Impl {
  Window* window;
  GlProgram meshes{shaders::meshVertex, shaders::meshFragment};
  GlProgram flat{shaders::flatVertex, shaders::flatFragment};
  GlProgram particles{shaders::particleVertex, shaders::particleFragment};
  GLuint particleVao = 0, particleBuffer = 0;
  std::vector<float> particleVertices;
  VisibleMeshes visible;  // what the camera sees, collected each frame
  GpuMeshes gpuMeshes;
  GpuTextures gpuTextures;
  UiPainter ui{gpuTextures};
  GLuint flatVao = 0, flatBuffer = 0;
  int drawCalls = 0;
  uint64_t frames = 0;

  // One visible mesh of the current frame. The mesh is pointed to rather than shared, so an item
  // is meant for use only within the drawScene() call that made it.
  struct Item {
    const MeshPtr* mesh;
    GLuint texture;
    bool transparent, unlit;
    float depth;
    GpuMeshes::Instance instance;
  };
  std::vector<Item> items;
  std::vector<GpuMeshes::Instance> batch;

  explicit Impl(Window& w) : window(&w) {
    glGenVertexArrays(1, &flatVao);
    glGenBuffers(1, &flatBuffer);
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
    glEnableVertexAttribArray(0);
    // Six floats a vertex, x y then r g b a: 24 bytes, with the colour starting at byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleBuffer);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    const GLsizei stride = 9 * sizeof(float);  // x y z, r g b a, u v
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // Byte offsets into the 36-byte vertex: the colour follows 3 floats (12 bytes), the uv follows
    // 7 (28 bytes).
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(28));
    glBindVertexArray(0);
  }

  ~Impl() {
    glDeleteBuffers(1, &flatBuffer);
    glDeleteVertexArrays(1, &flatVao);
    glDeleteBuffers(1, &particleBuffer);
    glDeleteVertexArrays(1, &particleVao);
  }

  void drawParticles(World& world, const Camera& camera, const glm::mat4& viewProj);

  void drawScene(World& world, const Camera& camera);
  void drawBatch(const Item& first, size_t count);
  void drawLines();
  void screenshots();
};

Renderer::Renderer(Window& window) : impl_(std::make_unique<Impl>(window)) {}
// Defined here because destroying the Impl needs its complete type.
Renderer::~Renderer() = default;

// A world gets one renderer: if it already has one, that one is returned and `window` is not used.
Renderer& Renderer::install(World& world, Window& window) {
  if (Renderer* r = world.service<Renderer>()) return *r;
  return world.addService(std::make_unique<Renderer>(window));
}

int Renderer::drawCalls() const {
  return impl_->drawCalls;
}

GpuTextures& Renderer::textures() {
  return impl_->gpuTextures;
}

void Renderer::onPhase(Phase phase, World& world) {
  if (phase != Phase::Draw) return;
  Impl& r = *impl_;
  r.drawCalls = 0;
  // Set before anything fetches a texture, so the whole frame is sampled with one quality.
  r.gpuTextures.setQuality(Graphics::qualityLevel());
  const int w = r.window->drawableWidth(), h = r.window->drawableHeight();
  glViewport(0, 0, w, h);
  Camera* camera = Camera::main();
  const glm::vec4 sky = camera ? camera->background : glm::vec4(0.2f, 0.2f, 0.22f, 1.0f);
  glClearColor(sky.r, sky.g, sky.b, sky.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  UiSystem* uiSystem = world.service<UiSystem>();
  // Stands in for the list when there is no interface system. It has to outlive `interface`, which
  // may refer to it.
  const std::vector<UiDrawItem> none;
  const std::optional<Frustum> view = camera ? std::optional(Frustum::of(*camera)) : std::nullopt;
  const std::vector<UiDrawItem>& interface =
      uiSystem ? uiSystem->drawList(view ? &*view : nullptr) : none;
  if (camera) {
    r.drawScene(world, *camera);
    r.drawCalls += r.ui.drawWorld(interface, camera->projection() * camera->view());
  }
  // Drawn after the scene and before the screen interface, so the interface covers the lines.
  r.drawLines();
  r.drawCalls += r.ui.drawScreen(interface, w, h);
  r.ui.endFrame();
  // Must come after the last drawing, since it reads back what the back buffer holds.
  r.screenshots();
  Graphics::setLastDrawCalls(r.drawCalls);
  if (++r.frames % 300 == 0) {  // now and then, free what nobody holds
    r.gpuMeshes.collect();
    r.gpuTextures.collect();
  }
}

void Renderer::Impl::drawScene(World& world, const Camera& camera) {
  const glm::mat4 viewProj = camera.projection() * camera.view();
  items.clear();
  for (const VisibleMesh& v : visible.collect(world, camera)) {
    const Material& m = v.renderer->material;
    const GLuint tex = m.texture ? gpuTextures.get(m.texture) : 0;
    // An alpha just under 1 counts as transparent even without the material's flag: 0.998 does,
    // 0.9995 does not.
    Item item{v.mesh, tex, m.transparent || m.color.a < 0.999f, m.unlit, v.depth, {}};
    std::memcpy(item.instance.model, glm::value_ptr(*v.localToWorld), sizeof item.instance.model);
    std::memcpy(item.instance.color, glm::value_ptr(m.color), sizeof item.instance.color);
    const float st[4] = {m.textureOffset.x, m.textureOffset.y, m.textureScale.x, m.textureScale.y};
    std::memcpy(item.instance.uvOffsetScale, st, sizeof st);
    items.push_back(item);
  }
  // Opaque first, grouped by what a draw call shares; then transparent, far to near.
  auto key = [](const Item& a) { return std::tuple(a.mesh->get(), a.texture, a.unlit); };
  // Transparent items are ordered by depth alone, because blending depends on what is already
  // behind them. The stable sort keeps items that compare equal in the order they were collected,
  // so overlaps do not swap from an unstable sort.
  std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) return a.depth > b.depth;
    return key(a) < key(b);
  });

  meshes.use();
  glUniformMatrix4fv(meshes.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  // Used when the world has no DirectionalLight, so that meshes are still lit.
  glm::vec3 lightDir(0.35f, -0.8f, 0.45f), lightColor(0.85f), ambient(0.42f, 0.45f, 0.52f);
  if (auto* sun = world.findComponent<DirectionalLight>()) {
    lightDir = sun->transform().forward();
    lightColor = sun->color * sun->intensity;
    ambient = sun->ambient;
  }
  glUniform3fv(meshes.uniform("uLightDir"), 1, glm::value_ptr(glm::normalize(lightDir)));
  glUniform3fv(meshes.uniform("uLightColor"), 1, glm::value_ptr(lightColor));
  glUniform3fv(meshes.uniform("uAmbient"), 1, glm::value_ptr(ambient));
  glUniform1i(meshes.uniform("uTexture"), 0);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // our front faces turn clockwise on the screen
  // Each pass takes the longest run of neighbours with the same transparency and key. Keys A, A, B
  // give i = 0, j = 2, a draw of two instances, then i = 2, j = 3, a draw of one. Transparent
  // neighbours with one key are batched as well, and stay far to near within the batch.
  for (size_t i = 0; i < items.size();) {
    size_t j = i + 1;
    while (j < items.size() && items[j].transparent == items[i].transparent &&
           key(items[j]) == key(items[i]))
      ++j;
    if (items[i].transparent) {
      // Transparent items come last, so blending needs no switching off inside the loop. They test
      // depth but do not write it, so a near one cannot hide another drawn later.
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    drawBatch(items[i], j - i);
    i = j;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  drawParticles(world, camera, viewProj);
}

// Builds two triangles per particle on the CPU, turned to face the camera by using its right and
// up axes. Blended emitters go first and additive ones second, with at most one draw call for each
// kind. Particles hide behind meshes already drawn but not behind each other, since depth is
// tested and not written.
void Renderer::Impl::drawParticles(World& world, const Camera& camera, const glm::mat4& viewProj) {
  const TypeInfo& type = TypeRegistry::instance().of<ParticleEmitter>();
  const glm::vec3 right = camera.transform().right(), up = camera.transform().up();
  particles.use();
  glUniformMatrix4fv(particles.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBindVertexArray(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
  for (bool additive : {false, true}) {
    particleVertices.clear();
    for (Behaviour* b : world.componentsOfType(type)) {
      auto* e = static_cast<ParticleEmitter*>(b);
      if (!e->isActiveAndEnabled() || e->additive != additive) continue;
      for (const auto& p : e->particles()) {
        const glm::vec4 c = e->colorOf(p);
        // Corners lie half the size from the centre along each axis: size 2 puts them 1 unit right
        // or left and 1 up or down.
        const float half = e->sizeOf(p) * 0.5f;
        const glm::vec3 r = right * half, u = up * half;
        const glm::vec3 corner[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                     p.position - r + u};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // Corners 0 1 2 and 0 2 3 form the quad: 6 vertices of 9 floats, or 54 floats a particle.
        for (int k : {0, 1, 2, 0, 2, 3})
          particleVertices.insert(particleVertices.end(), {corner[k].x, corner[k].y, corner[k].z,
                                                           c.r, c.g, c.b, c.a, uv[k][0], uv[k][1]});
      }
    }
    if (particleVertices.empty()) continue;
    // Additive particles add their colour, scaled by alpha, to what is there; the others cover it
    // in proportion to alpha.
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices.size() * sizeof(float)),
                 particleVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices.size() / 9));
    ++drawCalls;
  }
  glBindVertexArray(0);
  // glClear() obeys the depth mask, so leaving it off would keep the next frame from clearing its
  // depth.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// `first` must be an element of items with the count - 1 items after it sharing its mesh, texture
// and lighting, because the loop steps through memory from its address.
void Renderer::Impl::drawBatch(const Item& first, size_t count) {
  GpuMesh& g = gpuMeshes.get(*first.mesh);
  batch.clear();
  for (size_t k = 0; k < count; ++k) batch.push_back((&first)[k].instance);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.instances);
  const auto bytes = static_cast<GLsizeiptr>(batch.size() * sizeof(GpuMeshes::Instance));
  if (batch.size() > g.instanceCapacity) {
    // At least doubles, so a slowly growing batch seldom reallocates: with room for 10, a batch of
    // 11 makes room for 20. A first batch of 3 gets exactly 3.
    g.instanceCapacity = std::max<size_t>(batch.size(), g.instanceCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.instanceCapacity * sizeof(GpuMeshes::Instance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch.data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, first.texture);
  meshes.use();
  // Texture 0 means the item has none, and the shader is told so instead of sampling it.
  glUniform1i(meshes.uniform("uHasTexture"), first.texture != 0);
  glUniform1i(meshes.uniform("uUnlit"), first.unlit);
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.size()));
  ++drawCalls;
  glBindVertexArray(0);
}

void Renderer::Impl::drawLines() {
  // Takes the queued lines even when there is no camera, as onPhase() calls this every frame.
  const std::vector<ScreenLine> lines = Graphics::takeScreenLines();
  if (lines.empty()) return;
  std::vector<float> v;  // two triangles a line: x, y, r, g, b, a
  for (const ScreenLine& l : lines) {
    glm::vec2 d = l.to - l.from;
    const float len = glm::length(d);
    // A line this short has no usable direction, and dividing by its length could divide by zero.
    if (len < 1e-4f) continue;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2, n is (0,
    // 1), and the quad spans y from -1 to 1.
    const glm::vec2 n = glm::vec2(-d.y, d.x) / len * (l.width * 0.5f);
    const glm::vec2 q[6] = {l.from - n, l.to - n, l.to + n, l.from - n, l.to + n, l.from + n};
    for (const glm::vec2& p : q)
      v.insert(v.end(), {p.x, p.y, l.color.r, l.color.g, l.color.b, l.color.a});
  }
  flat.use();
  // Line coordinates are scaled by the size screen() reports, not by the window's drawable size.
  glUniform2f(flat.uniform("uScreen"), static_cast<float>(screen().width),
              static_cast<float>(screen().height));
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(flatVao);
  glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 6));
  ++drawCalls;
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// One read of the back buffer serves all requested paths. Frames without a request return early,
// since reading pixels makes the CPU wait for the GPU.
void Renderer::Impl::screenshots() {
  const std::vector<std::string> paths = Graphics::takeScreenshotRequests();
  if (paths.empty()) return;
  const int w = window->drawableWidth(), h = window->drawableHeight();
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
  // This is a global switch in stb_image_write and stays on for later writes in the process.
  stbi_flip_vertically_on_write(1);                               // GL rows start at the bottom
  for (const std::string& path : paths) {
    // A failed write is only logged, and the remaining paths are still tried.
    if (stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4))
      log("Screenshot#" + path);
    else
      log("Screenshot#cannot write " + path);
  }
}

}  // namespace eng
