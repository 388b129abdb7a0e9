/*
 * Holds the GLSL text the renderer compiles, as vertex and fragment stages that join by the names
 * and types of their out and in variables. World geometry runs through the mesh stages, which
 * light it and compare it with the depth the shadow stages wrote. The fullscreen vertex stage
 * outputs the vUv that the sky, bloom and composite stages read. C++ code finds uniforms by name
 * and feeds attributes by location number, so a change to either here needs the same change there.
 */
#include "engine/render/gl/detail/Shaders.h"

namespace engine::gl {

// Vertices arrive in world space, so there is no model matrix and normals pass through unchanged.
// vShadow is the same point as the sun's map sees it, left undivided for the fragment stage.
const char* const Shaders::meshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aReceive;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out float vReceive;
void main() {
    vPosition = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vShadow = uLightViewProj * vec4(aPosition, 1.0);
    vReceive = aReceive;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Sums ambient, sun and up to 8 lights, then adds emission and fog. Shadow gives 1 for fully lit,
// also outside the map, so distant ground is not darkened; the bias keeps a surface from shadowing
// itself, and soft mode averages 3 x 3 comparisons. A light's falloff is squared: at distance 5 of
// range 10 it is 0.5 * 0.5 = 0.25. A spot fades in over the first fifth between its edge cosine
// and 1, so from 0.5 to 0.6 for an edge of 0.5. The fog factor is the share of the surface colour
// kept: start 10, end 30, distance 20 gives 0.5.
const char* const Shaders::meshFragment = R"(#version 330 core
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in float vReceive;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode; // 0 none, 1 hard, 2 soft
uniform vec2 uShadowTexel;
uniform vec3 uSunDirection; // towards the sun
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform int uFogMode; // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec4 uFogParams; // density, start, end
uniform vec3 uFogColor;
const int maxLights = 8;
uniform int uLightCount;
uniform vec4 uLightPosition[maxLights];  // xyz, range
uniform vec4 uLightColor[maxLights];     // rgb * intensity, type (1 point, 2 spot)
uniform vec4 uLightDirection[maxLights]; // xyz forward, cos of half the cone
out vec4 fragColor;

float Shadow() {
    if (uShadowMode == 0 || vReceive < 0.5) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015;
    if (uShadowMode == 1) return texture(uShadowMap, vec3(p.xy, p.z - bias));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
    return sum / 9.0;
}

void main() {
    vec4 base = uBaseColor * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    float up = n.y;
    vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up) : mix(uAmbientEquator, uAmbientGround, -up);
    vec3 light = ambient + uSunColor * max(dot(n, uSunDirection), 0.0) * Shadow();
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPosition[i].xyz - vPosition;
        float distance = length(toLight);
        vec3 l = toLight / max(distance, 1e-4);
        float falloff = clamp(1.0 - distance / uLightPosition[i].w, 0.0, 1.0);
        falloff *= falloff;
        if (uLightColor[i].w > 1.5) {
            float cosAngle = dot(-l, uLightDirection[i].xyz);
            falloff *= smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.2), cosAngle);
        }
        light += uLightColor[i].rgb * max(dot(n, l), 0.0) * falloff;
    }
    vec3 color = base.rgb * light + uEmission;
    if (uFogMode != 0) {
        float d = length(vPosition - uCameraPosition);
        float f = uFogMode == 1 ? clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0)
                : uFogMode == 2 ? exp(-uFogParams.x * d) : exp(-pow(uFogParams.x * d, 2.0));
        color = mix(uFogColor, color, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// Must get the same uLightViewProj as the mesh program, since that program compares its own depth
// under this matrix with the one stored here. Only the position is read, so casters need no other
// attribute.
const char* const Shaders::shadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * vec4(aPosition, 1.0); }
)";

// Empty because the depth is written without any help from the shader and the shadow framebuffer
// has no colour image.
const char* const Shaders::shadowFragment = R"(#version 330 core
void main() {}
)";

// Makes one triangle from gl_VertexID alone, so a draw of 3 vertices needs no buffer. Its corners
// (-1, -1), (3, -1) and (-1, 3) cover the whole screen without a diagonal seam; vUv reaches 2 at
// the far corners but runs from 0 to 1 over the visible part.
const char* const Shaders::fullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Turns the pixel back into a point on the near and one on the far plane; their difference is the
// view ray, so the camera's position drops out. The power 0.6 lets the top colour come in quickly:
// at height 0.3 it already has about 0.49 of the mix. Below the horizon the ground colour is
// complete at height -0.25.
const char* const Shaders::skyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProj * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float h = direction.y;
    vec3 color = h >= 0.0 ? mix(uHorizon, uTop, pow(h, 0.6)) : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

// Mode 0 scales the whole colour by its part above the threshold, which keeps the hue: (2, 1, 0)
// with threshold 1 becomes (1, 0.5, 0). Mode 1 blurs along a single direction with nine samples;
// the middle weight plus twice the others is 1.001, so brightness is practically kept from pass to
// pass.
const char* const Shaders::bloomFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform int uMode; // 0: keep what is brighter than the threshold, 1: blur along uStep
uniform float uThreshold;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    if (uMode == 0) {
        vec3 c = texture(uSource, vUv).rgb;
        float bright = max(c.r, max(c.g, c.b));
        fragColor = vec4(c * max(bright - uThreshold, 0.0) / max(bright, 1e-4), 1.0);
        return;
    }
    const float w[5] = float[](0.227, 0.195, 0.122, 0.054, 0.016);
    vec3 sum = texture(uSource, vUv).rgb * w[0];
    for (int i = 1; i < 5; ++i)
        sum += (texture(uSource, vUv + uStep * float(i)).rgb + texture(uSource, vUv - uStep * float(i)).rgb) * w[i];
    fragColor = vec4(sum, 1.0);
}
)";

// The order matters: edges are smoothed on the scene alone, bloom is added, then exposure (each
// step of 1 doubles), filter, contrast around 0.5 and saturation follow, and only the end clamps,
// so values above 1 still count until then. Smoothed blends along the axis where brightness bends
// more: with the middle, north, east and west at 1 and south at 0, it takes north and south,
// averages them to 0.5 and returns 0.75.
const char* const Shaders::compositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uBloomIntensity;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uFilter;
uniform float uEdgeThreshold; // 0: no edge smoothing
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Fast approximate anti-aliasing: where the brightness jumps, blend across the edge.
vec3 Smoothed(vec3 m) {
    vec2 texel = 1.0 / vec2(textureSize(uScene, 0));
    vec3 n = texture(uScene, vUv + vec2(0, texel.y)).rgb, s = texture(uScene, vUv - vec2(0, texel.y)).rgb;
    vec3 e = texture(uScene, vUv + vec2(texel.x, 0)).rgb, w = texture(uScene, vUv - vec2(texel.x, 0)).rgb;
    float lm = Luma(m), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float range = max(lm, max(max(ln, ls), max(le, lw))) - min(lm, min(min(ln, ls), min(le, lw)));
    if (range < uEdgeThreshold) return m;
    bool across = abs(ln + ls - 2.0 * lm) >= abs(le + lw - 2.0 * lm);
    vec3 neighbours = across ? (n + s) * 0.5 : (e + w) * 0.5;
    return mix(m, neighbours, 0.5);
}

void main() {
    vec3 c = texture(uScene, vUv).rgb;
    if (uEdgeThreshold > 0.0) c = Smoothed(c);
    c += texture(uBloom, vUv).rgb * uBloomIntensity;
    c *= exp2(uExposure) * uFilter;
    c = (c - 0.5) * uContrast + 0.5;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(grey), c, uSaturation);
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Locations 0 to 4 match the attributes set up in UiBatcher::Init. Positions lie in a plane at z =
// 0, and uToClip alone decides whether that plane is the screen or a place in the world.
const char* const Shaders::uiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aAlphaOnly;
layout(location = 4) in vec2 aDissolve;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
out float vAlphaOnly;
out vec2 vDissolve;
void main() {
    vUv = aUv;
    vColor = aColor;
    vAlphaOnly = aAlphaOnly;
    vDissolve = aDissolve;
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
}
)";

// With vAlphaOnly the texture's red is coverage and the colour comes from the vertex, as glyphs
// need. vDissolve holds a threshold and a softness: a pixel stays where the noise reaches the
// threshold, so 0.5 with softness 0.2 leaves half the alpha at noise 0.6. Zero softness takes
// step, because smoothstep is undefined for equal edges. The cap of 0.999 makes a hard threshold
// of 1 remove every pixel. The noise follows screen pixels, so the pattern stays put when a quad
// moves.
const char* const Shaders::uiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vAlphaOnly;
in vec2 vDissolve;
uniform sampler2D uTexture;
out vec4 fragColor;
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
// Smooth value noise over the screen in cells of 24 pixels, below 1.
float Noise(vec2 pixel) {
    vec2 cell = floor(pixel / 24.0), f = fract(pixel / 24.0);
    f = f * f * (3.0 - 2.0 * f);
    float low = mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), f.x);
    float high = mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), f.x);
    return min(mix(low, high, f.y), 0.999);
}
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = vAlphaOnly > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
    float n = Noise(gl_FragCoord.xy);
    fragColor.a *= vDissolve.y > 0.0 ? smoothstep(vDissolve.x, vDissolve.x + vDissolve.y, n) : step(vDissolve.x, n);
}
)";

// aCorner does not move the vertex: the quad must already be spread out in aPosition, and the
// corner only tells the fragment stage how far it is from the middle.
const char* const Shaders::particleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Alpha is full up to radius 0.5, half at 0.75 and zero from 1 on, measured in units of vCorner.
const char* const Shaders::particleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // A round dot, solid in its middle and soft at its rim.
    float fade = 1.0 - smoothstep(0.5, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

} // namespace engine::gl
