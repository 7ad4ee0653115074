/*
 * Holds GLSL 3.30 sources as vertex and fragment pairs whose in and out names must match within a
 * pair, while the locations must match the vertex layouts set up by the drawing code. The flat
 * pair maps pixels to clip space by itself (x 200 of 800 becomes -0.5); the others take a matrix.
 */
#pragma once
// Engine-private: the GLSL programs of the renderer.
namespace eng::shaders {

// iModel takes locations 4 to 7, one per column, which is why iColor sits at 8. Texture
// coordinates are scaled before the offset: 0.5 with scale 2 and offset 0.25 gives 1.25.
inline const char* meshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iUvOffsetScale;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = uViewProj * iModel * vec4(aPosition, 1.0);
  vNormal = mat3(iModel) * aNormal;
  vColor = aColor * iColor;
  vUv = aUv * iUvOffsetScale.zw + iUvOffsetScale.xy;
}
)";

// uLightDir points away from the light, hence the minus. Normals are normalised here because the
// model matrix and interpolation change their length. Discarded pixels write no depth either.
inline const char* meshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform bool uUnlit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 outColor;
void main() {
  vec4 c = vColor;
  if (uHasTexture) c *= texture(uTexture, vUv);
  if (c.a < 0.004) discard;
  if (!uUnlit) {
    float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
    c.rgb *= uAmbient + uLightColor * d;
  }
  outColor = c;
}
)";

// Screen-space shapes in pixels (origin bottom left) with a colour each.
inline const char* flatVertex = R"(#version 330 core
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec4 aColor;
uniform vec2 uScreen;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vColor = aColor;
}
)";

inline const char* flatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// Camera-facing particle squares, soft at the edges.
inline const char* particleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProj;
out vec4 vColor;
out vec2 vUv;
void main() {
  gl_Position = uViewProj * vec4(aPosition, 1.0);
  vColor = aColor;
  vUv = aUv;
}
)";

// d is 0 at the centre and 1 at the middle of each side, so alpha fades in a circle: at vUv (0.75,
// 0.5) it is halved, and the corners vanish.
inline const char* particleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 outColor;
void main() {
  float d = length(vUv - vec2(0.5)) * 2.0;
  float a = vColor.a * clamp(1.0 - d, 0.0, 1.0);
  if (a < 0.004) discard;
  outColor = vec4(vColor.rgb, a);
}
)";

// Interface quads: screen pixels or world units through one matrix.
inline const char* uiVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uMatrix * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Without a texture the vertex colour alone fills the quad, and uTexture is not sampled.
inline const char* uiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uHasTexture;
out vec4 outColor;
void main() {
  vec4 c = vColor;
  if (uHasTexture) c *= texture(uTexture, vUv);
  if (c.a < 0.004) discard;
  outColor = c;
}
)";

}  // namespace eng::shaders
