/*
 * Holds the GLSL text that draws the scene and the full-screen passes after it. Scene shaders
 * shade in linear light and, with uEncodeOutput set, store the square root; the bloom prefilter
 * and the composite square it back when uDecode and uDecodeScene are set, so these switches have
 * to agree. Bloom goes through prefilter, halvings and the way back up before the composite adds
 * it and encodes for display. With uLumaInAlpha set the composite leaves luma in alpha, which
 * kFxaaFragment and kEdgeDetectFragment read, so they run after it. The strings carry no #version
 * line, which GLSL requires ahead of other code.
 */
#include "platform/render/GlShaderSources.h"

namespace fw::gl::shaders {

// Shared by the fragment shaders that need them: colour decoding, fog, linear depth.
const char* const kCommon = R"(
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, start, end
uniform int uFogMode;     // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uDepthParams;  // near, far, 1 / width, 1 / height
uniform int uOrtho;
vec3 SrgbToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
float FogFactor(float dist) {
  if (uFogMode == 1) return clamp((dist - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  if (uFogMode == 2) return 1.0 - exp(-uFogParams.x * dist);
  if (uFogMode == 3) { float d = uFogParams.x * dist; return 1.0 - exp(-d * d); }
  return 0.0;
}
float LinearDepth(float d) {
  float n = uDepthParams.x, f = uDepthParams.y;
  if (uOrtho != 0) return n + d * (f - n);
  float z = d * 2.0 - 1.0;
  return 2.0 * n * f / (f + n - z * (f - n));
}
)";

// Needed by kMeshFragment, kParticleFragment and kDofFragment, which call the shared functions
// without declaring them. SrgbToLinear is a cubic fit that maps 1 to 1 and 0.5 to about 0.215.
// Linear fog from 10 to 50 gives 0.5 at distance 30, and the 1e-4 floor avoids a division by zero
// when start equals end. LinearDepth turns a stored depth of 0 into the near distance and 1 into
// the far one; in between a perspective depth is far from even: with near 0.1 and far 100, a
// stored 0.5 is only about 0.2 away.
std::string WithCommon(const char* source) {
  // The common block goes first because GLSL needs functions and uniforms declared before their
  // use. Converting it to std::string makes the plus a concatenation, as two char pointers cannot
  // be added. The source must be a non-null, terminated string.
  return std::string(kCommon) + source;
}

// ------------------------------------------------------------------------------------------
// Meshes. Normals go through the model matrix divided by the squared axis scales, which is
// the inverse transpose for any rotation-and-scale matrix without a per-vertex inverse.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 uBaseMapST;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 s2 = vec3(dot(aModel[0].xyz, aModel[0].xyz), dot(aModel[1].xyz, aModel[1].xyz),
                 dot(aModel[2].xyz, aModel[2].xyz));
  vNormal = mat3(aModel) * (aNormal / max(s2, vec3(1e-12)));
  vWorldPos = world.xyz;
  // Mesh uvs put (0, 0) at the bottom-left of an image; texture rows start at the top.
  vUv = aUv * uBaseMapST.xy + uBaseMapST.zw;
  vUv.y = 1.0 - vUv.y;
  vColor = aColor;
  gl_Position = uViewProj * world;
}
)";

// Alpha is tested before the lighting, so discarded pixels skip that cost. The first cascade whose
// split reaches the view depth is sampled, with uvs held 1.5 texels inside its tile so that
// filtering does not read a neighbouring tile. The 1-2-1 weights in both directions sum to 16. A
// fully shadowed point at strength 0.85 keeps 0.15 of the sun, and the shadow fades out between
// fade start and distance. A point light at half its range gives (1 - 0.5) squared, or 0.25.
// Emission is added before fog, so fog covers it too. Loop limits must match the uniform array
// sizes.
const char* const kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform vec4 uBaseColor;
uniform sampler2D uBaseMap;
uniform vec3 uEmission;
uniform float uEmissionFromMap;
uniform float uSmoothness;
uniform float uSpecular;
uniform float uCutoff;
uniform int uLit;
uniform int uReceiveShadows;

uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;

uniform sampler2DShadow uShadowMap;
uniform int uCascadeCount;
uniform mat4 uShadowMatrices[4];
uniform vec4 uCascadeRects[4];     // the cascade's tile in the shadow map: min uv, max uv
uniform vec4 uCascadeTexelWorld;   // one shadow-map texel in metres, per cascade
uniform vec4 uCascadeSplits;       // view depth where each cascade ends
uniform vec2 uShadowTexel;         // one texel in uv
uniform vec4 uShadowParams;        // strength, normal offset in texels, fade start, distance
uniform float uShadowSoftness;     // filter radius in texels (0: hard)

uniform int uPointLightCount;
uniform vec4 uPointLights[8];       // position, range
uniform vec4 uPointLightColors[8];  // colour times intensity

uniform int uEncodeOutput;
out vec4 fragColor;



float SampleCascade(int i, vec3 worldPos, vec3 n) {
  // Pushing the point along its normal by about a texel keeps flat ground free of acne
  // without the floating shadows a large depth bias gives.
  vec4 p = uShadowMatrices[i] * vec4(worldPos + n * uCascadeTexelWorld[i] * uShadowParams.y, 1.0);
  vec3 c = p.xyz / p.w;
  if (c.z >= 1.0) return 1.0;
  vec2 minUv = uCascadeRects[i].xy + uShadowTexel * 1.5;
  vec2 maxUv = uCascadeRects[i].zw - uShadowTexel * 1.5;
  if (uShadowSoftness <= 0.0) return texture(uShadowMap, vec3(clamp(c.xy, minUv, maxUv), c.z));
  vec2 r = uShadowTexel * uShadowSoftness;
  float sum = 0.0;
  // A 3 x 3 grid of filtered comparisons: sixteen texels blended, soft edges.
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      float w = (x == 0 ? 2.0 : 1.0) * (y == 0 ? 2.0 : 1.0);
      vec2 uv = clamp(c.xy + vec2(x, y) * r, minUv, maxUv);
      sum += w * texture(uShadowMap, vec3(uv, c.z));
    }
  }
  return sum / 16.0;
}

float ShadowFactor(vec3 worldPos, vec3 n) {
  if (uCascadeCount <= 0) return 1.0;
  float depth = dot(worldPos - uCameraPos, uCameraForward);
  if (depth > uShadowParams.w) return 1.0;
  int cascade = uCascadeCount - 1;
  for (int i = 0; i < 4; ++i) {
    if (i < uCascadeCount && depth <= uCascadeSplits[i]) { cascade = i; break; }
  }
  float s = SampleCascade(cascade, worldPos, n);
  float fade = smoothstep(uShadowParams.z, uShadowParams.w, depth);
  return mix(mix(1.0, s, uShadowParams.x), 1.0, fade);
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 tex = texture(uBaseMap, vUv);
  vec3 albedo = SrgbToLinear(tex.rgb) * uBaseColor.rgb * SrgbToLinear(vColor.rgb);
  float alpha = tex.a * uBaseColor.a * vColor.a;
  if (alpha < uCutoff) discard;

  vec3 color = albedo;
  if (uLit != 0) {
    vec3 v = normalize(uCameraPos - vWorldPos);
    float ndl = max(dot(n, uSunDirection), 0.0);
    float shadow = (uReceiveShadows != 0 && ndl > 0.0) ? ShadowFactor(vWorldPos, n) : 1.0;
    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                              : mix(uAmbientEquator, uAmbientGround, -n.y);
    vec3 h = normalize(uSunDirection + v);
    float power = exp2(10.0 * uSmoothness + 1.0);
    float highlight = pow(max(dot(n, h), 0.0), power) * (power + 8.0) / 25.1327 * uSpecular;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 4.0) * 0.35;
    vec3 direct = uSunColor * ndl * shadow;
    color = albedo * (ambient * (1.0 + rim) + direct) + direct * highlight;
    for (int i = 0; i < 8; ++i) {
      if (i >= uPointLightCount) break;
      vec3 toLight = uPointLights[i].xyz - vWorldPos;
      float d = length(toLight);
      float range = uPointLights[i].w;
      float att = clamp(1.0 - d / range, 0.0, 1.0);
      att *= att;
      color += albedo * uPointLightColors[i].rgb * att * max(dot(n, toLight / max(d, 1e-4)), 0.0);
    }
  }
  color += uEmission * mix(vec3(1.0), albedo, uEmissionFromMap);
  float fog = FogFactor(length(vWorldPos - uCameraPos));
  color = mix(color, uFogColor, fog);
  if (uEncodeOutput != 0) color = sqrt(clamp(color, 0.0, 1.0));
  fragColor = vec4(color, alpha);
}
)";

// ------------------------------------------------------------------------------------------
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * (aModel * vec4(aPosition, 1.0)); }
)";

// Writes no colour: the rasteriser stores the depth from kShadowVertex by itself. Nothing is
// sampled or discarded here, so a mesh drawn with this pair marks the map with its whole
// triangles. kShadowVertex keeps the attribute locations of kMeshVertex, 0 for the position and 4
// to 7 for the four columns of the model matrix, so a vertex layout set up for one fits the other.
// Move a location in both or in neither.
const char* const kShadowFragment = R"(
void main() {}
)";

// ------------------------------------------------------------------------------------------
const char* const kFullscreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// One oversized triangle made from gl_VertexID alone, so a draw of three vertices needs no vertex
// buffer. The corners (-1, -1), (3, -1) and (-1, 3) cover the whole screen without a diagonal
// seam. Depth z / w is 1, the far plane, so geometry already drawn hides the sky; a depth test
// against a buffer cleared to 1 must accept equal values or nothing appears. Unlike
// kFullscreenVertex it passes on the raw -1 to 1 position, which kSkyFragment needs to rebuild the
// view ray.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojects the pixel at the near and far planes and takes the direction between the two points,
// which works for perspective and orthographic cameras alike. Each point is divided by its own w
// first. At dir.y 0.5 the sky is about 66% of the way to the top colour; at -0.5 it is about 78%
// of the way to the bottom one. uSunDirection must be a unit vector towards the sun. A disc cosine
// of 0.999 starts the disc there and reaches full strength at 0.9994; it has to stay below 1,
// since smoothstep is undefined for equal edges.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyBottom;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec2 uSunParams;  // disc size (cosine), glow strength
uniform int uEncodeOutput;
out vec4 fragColor;
void main() {
  vec4 nearP = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec4 farP = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farP.xyz / farP.w - nearP.xyz / nearP.w);
  float y = dir.y;
  vec3 sky = y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(y, 0.6))
                      : mix(uSkyHorizon, uSkyBottom, pow(-y, 0.35));
  float s = max(dot(dir, uSunDirection), 0.0);
  sky += uSunColor * (pow(s, 6.0) * 0.18 + pow(s, 48.0) * 0.45) * uSunParams.y;
  sky += uSunColor * smoothstep(uSunParams.x, mix(uSunParams.x, 1.0, 0.4), s) * 3.0;
  if (uEncodeOutput != 0) sky = sqrt(clamp(sky, 0.0, 1.0));
  fragColor = vec4(sky, 1.0);
}
)";

// ------------------------------------------------------------------------------------------
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out float vViewDepth;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
  vViewDepth = gl_Position.w;
}
)";

// Needs WithCommon. The soft fade spans half a unit of depth: a particle 0.25 in front of the
// scene keeps half its alpha, and one behind it gets none. uDepth must match the target's size,
// because gl_FragCoord is scaled by uDepthParams.zw to find the texel. Additive particles fade
// towards black in fog, as adding the fog colour would brighten the picture, while blended ones
// mix towards the fog colour. Additive colour is already multiplied by alpha here, so a blend
// state that multiplies by source alpha would apply it twice. Encoding comes last, after the
// linear-light work.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vViewDepth;
uniform sampler2D uTexture;
uniform sampler2D uDepth;
uniform int uSoft;
uniform int uAdditive;
uniform vec4 uTint;  // the material's colour, linear
uniform float uEmission;
uniform int uEncodeOutput;
out vec4 fragColor;
void main() {
  vec4 tex = texture(uTexture, vUv);
  vec4 c = vec4(SrgbToLinear(tex.rgb) * SrgbToLinear(vColor.rgb) * uTint.rgb * (1.0 + uEmission),
                tex.a * vColor.a * uTint.a);
  if (uSoft != 0) {
    // Fade where the quad meets solid geometry instead of showing a hard cut.
    float scene = LinearDepth(texture(uDepth, gl_FragCoord.xy * uDepthParams.zw).r);
    c.a *= clamp((scene - vViewDepth) * 2.0, 0.0, 1.0);
  }
  float fog = FogFactor(vViewDepth);
  if (uAdditive != 0) {
    c.rgb *= c.a * (1.0 - fog);
  } else {
    c.rgb = mix(c.rgb, uFogColor, fog);
  }
  if (c.a <= 0.002 && uAdditive == 0) discard;
  if (uEncodeOutput != 0) c.rgb = sqrt(clamp(c.rgb, 0.0, 1.0));
  fragColor = c;
}
)";

// ------------------------------------------------------------------------------------------
// Bloom: a bright-pass into a smaller target, a chain of halvings, then back up, each level
// blended with the one below by the scatter factor.
const char* const kBloomPrefilterFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform vec2 uThreshold;  // threshold, soft knee
uniform int uDecode;
out vec4 fragColor;
vec3 Fetch(vec2 uv) {
  vec3 c = texture(uSource, uv).rgb;
  return uDecode != 0 ? c * c : c;
}
void main() {
  vec3 c = (Fetch(vUv + uTexel * vec2(-1, -1)) + Fetch(vUv + uTexel * vec2(1, -1)) +
            Fetch(vUv + uTexel * vec2(-1, 1)) + Fetch(vUv + uTexel * vec2(1, 1))) * 0.25;
  c = min(c, vec3(64.0));
  float bright = max(c.r, max(c.g, c.b));
  float knee = uThreshold.x * uThreshold.y + 1e-5;
  float soft = clamp(bright - uThreshold.x + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee);
  float w = max(soft, bright - uThreshold.x) / max(bright, 1e-5);
  fragColor = vec4(c * w, 1.0);
}
)";

// Halves one bloom level into the next: the centre tap counts four times and the diagonal taps
// once, so the weights add up to 8 and an even area keeps its brightness. When the target is
// exactly half the source, the pixel centre falls on the corner between four source texels, so a
// linearly filtered tap averages all four. There is no threshold or decoding here, because
// kBloomPrefilterFragment has already done both and capped each channel at 64, which stops a
// single very bright pixel from flooding the chain.
const char* const kBloomDownFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb * 4.0;
  c += texture(uSource, vUv + uTexel * vec2(-1, -1)).rgb;
  c += texture(uSource, vUv + uTexel * vec2(1, -1)).rgb;
  c += texture(uSource, vUv + uTexel * vec2(-1, 1)).rgb;
  c += texture(uSource, vUv + uTexel * vec2(1, 1)).rgb;
  fragColor = vec4(c / 8.0, 1.0);
}
)";

// Runs from the smallest level upwards, each result serving as uLow for the next larger one. The 3
// x 3 tent has weights 4 in the centre, 2 at the sides and 1 at the corners, 16 in all, and
// smooths away the blocks of the smaller image. Levels are mixed rather than added, so brightness
// does not grow with the length of the chain: with scatter 0.7, a high value of 1 and a low one of
// 0.2 give 0.44. Scatter 0 keeps just the sharper level. The target must not be the texture bound
// as uHigh or uLow, since GL leaves such reads undefined.
const char* const kBloomUpFragment = R"(
in vec2 vUv;
uniform sampler2D uLow;
uniform sampler2D uHigh;
uniform vec2 uTexel;  // of the low level
uniform float uScatter;
out vec4 fragColor;
void main() {
  vec3 c = texture(uLow, vUv).rgb * 4.0;
  c += (texture(uLow, vUv + uTexel * vec2(-1, 0)).rgb + texture(uLow, vUv + uTexel * vec2(1, 0)).rgb +
        texture(uLow, vUv + uTexel * vec2(0, -1)).rgb + texture(uLow, vUv + uTexel * vec2(0, 1)).rgb) * 2.0;
  c += texture(uLow, vUv + uTexel * vec2(-1, -1)).rgb + texture(uLow, vUv + uTexel * vec2(1, -1)).rgb +
       texture(uLow, vUv + uTexel * vec2(-1, 1)).rgb + texture(uLow, vUv + uTexel * vec2(1, 1)).rgb;
  c /= 16.0;
  fragColor = vec4(mix(texture(uHigh, vUv).rgb, c, uScatter), 1.0);
}
)";

// ------------------------------------------------------------------------------------------
// Depth of field from a thin lens: the blur circle grows with the distance from the focus
// plane; a disc of taps gathers neighbours whose own circle reaches this pixel.
const char* const kDofFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uDepth;
uniform vec4 uLens;  // focus distance, lens coefficient, max radius in pixels, pixels per metre on the sensor
out vec4 fragColor;
float Coc(vec2 uv) {
  float d = LinearDepth(texture(uDepth, uv).r);
  float coc = uLens.y * abs(d - uLens.x) / max(d, 1e-3) * uLens.w;
  return min(coc, uLens.z);
}
void main() {
  float center = Coc(vUv);
  vec3 sum = texture(uSource, vUv).rgb;
  float weight = 1.0;
  if (center > 0.5) {
    const float golden = 2.39996323;
    for (int i = 1; i < 24; ++i) {
      float r = sqrt(float(i) / 23.0) * center;
      float a = float(i) * golden;
      vec2 uv = vUv + vec2(cos(a), sin(a)) * r * uDepthParams.zw;
      float c = Coc(uv);
      float w = clamp(c - r + 1.0, 0.0, 1.0);
      sum += texture(uSource, uv).rgb * w;
      weight += w;
    }
  }
  fragColor = vec4(sum / weight, 1.0);
}
)";

// ------------------------------------------------------------------------------------------
// Exposure, bloom, tone mapping, colour adjustments, vignette, then the display encoding.
const char* const kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform int uDecodeScene;
uniform int uBloomOn;
uniform float uBloomIntensity;
uniform vec3 uBloomTint;
uniform float uExposure;
uniform int uColorOn;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uColorFilter;
uniform int uTonemap;  // 0 none, 1 neutral, 2 filmic
uniform int uVignetteOn;
uniform vec4 uVignette;        // colour, intensity
uniform vec4 uVignetteShape;   // centre, smoothness, aspect
uniform int uLumaInAlpha;
out vec4 fragColor;

vec3 Neutral(vec3 x) {
  // Straight up to 0.6, then a soft shoulder that reaches white only at infinity: colours
  // keep their brightness and only highlights are compressed.
  const float a = 0.6;
  vec3 over = max(x - a, vec3(0.0));
  return min(x, vec3(a)) + (1.0 - a) * (1.0 - exp(-over / (1.0 - a)));
}
vec3 Filmic(vec3 x) {
  x *= 0.6;
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
vec3 LinearToSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec3 c = texture(uScene, vUv).rgb;
  if (uDecodeScene != 0) c *= c;
  if (uBloomOn != 0) c += texture(uBloom, vUv).rgb * uBloomIntensity * uBloomTint;
  c *= uExposure;
  if (uColorOn != 0) {
    c *= uColorFilter;
    // Contrast pivots on middle grey in log space, as a photographer would expect.
    const float mid = 0.18;
    vec3 lc = log2(max(c, vec3(1e-5)));
    lc = (lc - log2(mid)) * uContrast + log2(mid);
    c = exp2(lc);
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = max(mix(vec3(luma), c, uSaturation), vec3(0.0));
  }
  if (uTonemap == 1) c = Neutral(c);
  else if (uTonemap == 2) c = Filmic(c);
  if (uVignetteOn != 0) {
    vec2 d = (vUv - uVignetteShape.xy) * vec2(uVignetteShape.w, 1.0) * 2.0;
    float v = pow(clamp(1.0 - dot(d, d) * uVignette.a * 0.5, 0.0, 1.0), uVignetteShape.z * 2.0 + 1.0);
    c = mix(uVignette.rgb * c, c, v);
  }
  vec3 outColor = LinearToSrgb(c);
  outColor += (Hash(gl_FragCoord.xy) - 0.5) / 255.0;
  float alpha = uLumaInAlpha != 0 ? dot(outColor, vec3(0.299, 0.587, 0.114)) : 1.0;
  fragColor = vec4(outColor, alpha);
}
)";

// ------------------------------------------------------------------------------------------
// Fast approximate anti-aliasing: finds the local edge direction from luma and blends along it.
const char* const kFxaaFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec4 c) { return c.a; }
void main() {
  vec4 center = texture(uSource, vUv);
  float lM = Luma(center);
  float lNW = Luma(texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel));
  float lNE = Luma(texture(uSource, vUv + vec2(1.0, -1.0) * uTexel));
  float lSW = Luma(texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel));
  float lSE = Luma(texture(uSource, vUv + vec2(1.0, 1.0) * uTexel));
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) {
    fragColor = vec4(center.rgb, 1.0);
    return;
  }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float rcpMin = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * rcpMin, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uSource, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(uSource, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uSource, vUv + dir * -0.5).rgb +
                             texture(uSource, vUv + dir * 0.5).rgb);
  float lB = dot(b, vec3(0.299, 0.587, 0.114));
  fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

// A morphological pass in two steps: mark luma edges, then blend each edge pixel with its
// neighbour across the edge, more where the edge run is short (a stair step) than where it
// is long (a straight edge that needs nothing).
const char* const kEdgeDetectFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  float l = texture(uSource, vUv).a;
  float left = texture(uSource, vUv - vec2(uTexel.x, 0.0)).a;
  float top = texture(uSource, vUv + vec2(0.0, uTexel.y)).a;
  const float threshold = 0.08;
  fragColor = vec4(step(threshold, abs(l - left)), step(threshold, abs(l - top)), 0.0, 1.0);
}
)";

// An edge is stored once, in red by the pixel to its right and in green by the pixel below it.
// That is why the right and lower edges of this pixel are looked up in its neighbours, and why
// this layout must stay in step with kEdgeDetectFragment. The run counts the pixel itself plus up
// to 8 each way, so it lies between 1 and 17. A run of 1 gives weight 0.5, making the neighbour a
// third of the result (0.5 / 1.5); a run of 17 leaves it about 3%. Dividing by the summed weight
// keeps flat colour unchanged.
const char* const kEdgeBlendFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uEdges;
uniform vec2 uTexel;
out vec4 fragColor;
float RunLength(vec2 uv, vec2 step, int channel) {
  float n = 0.0;
  for (int i = 1; i <= 8; ++i) {
    vec4 e = texture(uEdges, uv + step * float(i));
    if ((channel == 0 ? e.r : e.g) < 0.5) break;
    n += 1.0;
  }
  return n;
}
// Blends in the neighbour across an edge of `pixel` (an edge pixel's own, or the one next
// to it), weighted by how short the run of edge pixels along `along` is.
void Blend(inout vec3 sum, inout float weight, vec2 pixel, vec2 across, vec2 along, int channel) {
  float run = 1.0 + RunLength(pixel, along, channel) + RunLength(pixel, -along, channel);
  float w = 0.5 / run;
  sum += texture(uSource, vUv + across).rgb * w;
  weight += w;
}
void main() {
  vec3 sum = texture(uSource, vUv).rgb;
  float weight = 1.0;
  vec2 right = vec2(uTexel.x, 0.0), up = vec2(0.0, uTexel.y);
  // Vertical edges (left or right of this pixel) run up and down; horizontal ones sideways.
  if (texture(uEdges, vUv).r > 0.5) Blend(sum, weight, vUv, -right, up, 0);
  if (texture(uEdges, vUv + right).r > 0.5) Blend(sum, weight, vUv + right, right, up, 0);
  if (texture(uEdges, vUv).g > 0.5) Blend(sum, weight, vUv, up, right, 1);
  if (texture(uEdges, vUv - up).g > 0.5) Blend(sum, weight, vUv - up, -up, right, 1);
  fragColor = vec4(sum / weight, 1.0);
}
)";

// Copies colour exactly as stored, with no decoding or encoding, so the target ends up in the same
// encoding as the source. Alpha is forced to 1, which drops any luma the composite left there; a
// pass that reads luma has to run before this one. If the sizes differ, the filter set on uSource
// decides how the picture is scaled. Pairs with kFullscreenVertex, which supplies vUv.
const char* const kCopyFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uSource, vUv).rgb, 1.0); }
)";

// ------------------------------------------------------------------------------------------
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Takes the vertex colour as linear light, since it does not call SrgbToLinear, and so needs no
// common block. With encoding on, 0.25 is stored as 0.5 and squaring it later gives 0.25 back. The
// clamp comes first because the square root of a negative number is undefined, and it also limits
// stored values to 1. Alpha is left as it is, being coverage rather than light.
const char* const kLineFragment = R"(
in vec4 vColor;
uniform int uEncodeOutput;
out vec4 fragColor;
void main() {
  vec3 c = vColor.rgb;
  if (uEncodeOutput != 0) c = sqrt(clamp(c, 0.0, 1.0));
  fragColor = vec4(c, vColor.a);
}
)";

}  // namespace fw::gl::shaders
