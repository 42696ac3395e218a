/*
 * Holds the GLSL sources of the scene renderer as C++ strings, in vertex and fragment pairs for
 * meshes, glows, points and streaks, and turns a pair into a GL program. Link compiles both stages
 * through Compile, joins them and hands back the program name. Integer uniforms such as uMode,
 * uShape, uParticles and uStyle choose the look inside a pair, so one program serves several
 * effects and the caller sets them before drawing. The stages are matched by the names of their in
 * and out variables, so a rename has to be made in both strings. Link needs a current GL context.
 */
#include "backends/sdl/scene/SceneShaders.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/base/Log.h"

namespace sdlbackend::shaders {

// vLocal carries the untransformed position, so the panel, band and seam patterns of the fragment
// stage stay fixed to the object while it moves or turns. The world position is computed once and
// used both for the eye vector and for the projection. Any scale in uModel changes the length of
// vNormal, which the fragment stage undoes by normalizing.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
void main() {
    vec4 w = uModel * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(uModel) * aNormal;
    vLocal = aPos;
    vUv = aUv;
    gl_Position = uViewProj * w;
}
)";

// Normals are flipped toward the eye, so both sides of a surface are shaded. In additive mode the
// core factor runs from 1.35 facing the eye to 0.25 at the edge; with uRim it runs from 0.03 to
// 1.02 instead. uCapped holds the brightest channel under 0.95: a peak of 2 becomes about 0.72,
// and the 1e-4 keeps black from dividing by zero. The additive and veil branches return early and
// see no light. In the lit path the wrap lets starlight reach a little past the terminator, to a
// dot product of -0.25.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uEye;
uniform vec3 uLightDir;   // toward the star
uniform vec3 uLightColor;
uniform vec3 uKeyDir;     // a soft key light from beside the eye
uniform int uMode;        // 0 solid, 1 blended, 2 additive
uniform vec4 uTexTransform; // offset.xy, scale.zw
uniform int uNatural;       // 1: a world (land and sea), 0: built metal (panels)
uniform int uRim;           // blended or additive: 1 glows at the limb (a shell of light), 0 at the core
uniform int uCapped;        // additive: 1 keeps the light under a ceiling in its own hue (covers flare)
out vec4 fragColor;

uniform sampler2D uNoise;  // tiling noise: r land, g clouds, b panels

void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    if (dot(n, v) < 0.0) n = -n;
    float facing = clamp(dot(n, v), 0.0, 1.0);
    if (uMode == 2) {
        float core = uRim == 1 ? 0.9 * pow(1.0 - facing, 2.5) - 0.2 : pow(facing, 1.5);
        float flicker = 0.9 + 0.2 * texture(uNoise, vUv * 2.0 + uTexTransform.xy).r;
        vec3 c = uColor.rgb * uColor.a * (0.25 + 1.1 * core) * flicker + uEmission * 0.2;
        if (uCapped == 1) {
            // A soft shoulder on the brightest channel, the others scaled with it: a flaring
            // cover grows brighter in its own colour and never burns to white.
            float peak = max(c.r, max(c.g, c.b));
            c *= 0.95 * (1.0 - exp(-0.7 * peak)) / max(peak, 1e-4);
        }
        fragColor = vec4(c, 1.0);
        return;
    }
    // Surface detail from the object's own coordinates (moved by the texture transform):
    // continents and bands on round bodies, panels on the rest.
    vec2 st = vUv * vec2(2.0, 1.0) * uTexTransform.zw + uTexTransform.xy;
    vec4 tex = texture(uNoise, st);
    float alpha = 1.0;
    vec3 albedo;
    if (uMode == 1 && uRim == 1) {
        // A veil of heat round a body: thin where it is seen straight through, dense and
        // bright at the limb, rippled by the noise.
        float limb = pow(1.0 - facing, 2.0);
        float ripple = 0.8 + 0.4 * tex.g;
        vec3 c = uColor.rgb * (0.7 + 0.9 * limb) * ripple + uEmission * 0.3;
        fragColor = vec4(vec3(1.0) - exp(-c * 1.3), clamp(uColor.a * (0.15 + 1.3 * limb) * ripple, 0.0, 1.0));
        return;
    }
    if (uMode == 1) {
        // A cloud layer: drifting patches, with a blue haze of air at the limb.
        float c = smoothstep(0.42, 0.68, tex.g);
        alpha = uColor.a * (0.25 + 1.6 * c) * (0.55 + 0.45 * facing) + 0.7 * pow(1.0 - facing, 2.0);
        albedo = uColor.rgb;
    } else if (uNatural == 1) {
        float land = smoothstep(0.45, 0.6, tex.r);
        float bands = 0.05 * sin(vLocal.y * 38.0 + tex.r * 6.0);
        albedo = uColor.rgb * (0.62 + 0.5 * land + bands) + vec3(0.04) * (1.0 - land);
    } else {
        float panel = 0.86 + 0.14 * texture(uNoise, floor(vLocal.xy * 8.0 + vLocal.zz * 5.0) / 64.0).b;
        albedo = uColor.rgb * panel;
    }
    float wrap = clamp((dot(n, uLightDir) + 0.25) / 1.25, 0.0, 1.0);
    float fill = 0.5 + 0.5 * n.y;
    float key = clamp((dot(n, uKeyDir) + 0.2) / 1.2, 0.0, 1.0);
    vec3 lit = albedo * (uLightColor * wrap + vec3(0.62, 0.66, 0.75) * key + vec3(0.06, 0.08, 0.13) * (0.6 + 0.8 * fill));
    vec3 h = normalize(uLightDir + v);
    lit += uLightColor * 0.25 * pow(clamp(dot(n, h), 0.0, 1.0), 32.0);
    float rim = pow(1.0 - facing, 3.0);
    lit += vec3(0.35, 0.55, 0.9) * rim * 0.55;
    // Emissive seams: a structure's glow sits in its panel lines, in its own hue.
    float seam = 1.0 - smoothstep(0.0, 0.05, abs(fract(vLocal.y * 4.0) - 0.5));
    vec3 glowHue = mix(vec3(1.0), uColor.rgb, 0.6);
    lit += uEmission * glowHue * (0.06 + 0.45 * seam + 0.15 * rim);
    // Soft shoulder instead of a hard clip.
    lit = vec3(1.0) - exp(-lit * 1.3);
    fragColor = vec4(lit, alpha);
}
)";

// There is no model matrix: aPos is already in world space, so the caller has to build ribbons and
// halos at their final place, turned to the camera. The fragment stage reads vUv.x along a ribbon
// or beam and vUv.y across it, with the middle line at 0.5, while round shapes have their centre
// at (0.5, 0.5).
const char* const kGlowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProj;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The colour is written already multiplied by its strength. Halo and aura measure d from the
// middle of the quad, so d is 1 at the inscribed circle and the corners come out black. A ribbon
// fades along its length from full strength at vUv.x 0 to 0.4 at 1. Beam pulses are counted in
// world units: a beam 30 long holds 30 / 3 = 10 of them, and one passes a point every 3 / 12 =
// 0.25 s, so the play time may wrap only at multiples of that. Changing either constant changes
// this period.
const char* const kGlowFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform int uShape; // 0 ribbon (soft across), 1 round halo, 2 beam (white-hot core), 3 aura (a rim of heat)
uniform vec4 uTexTransform; // a beam's material texture: offset.xy, scale.zw
uniform vec2 uBeam;         // a beam's length in the world, the play time in seconds
// Pulses along a beam: this far apart in the world, running this fast (the play time wraps at
// a whole number of their periods, so they never jump).
const float kBeamSpacing = 3.0;
const float kBeamSpeed = 12.0;
out vec4 fragColor;
void main() {
    float k;
    if (uShape == 2) {
        // A beam: a coloured sheath round a core that burns towards white, rounded off at the
        // muzzle and the target. Pulses of denser plasma run along it from the muzzle at a fixed
        // pace in the world (uBeam: its length, the play time), and the material's own texture
        // transform moves finer stripes through them.
        float across = abs(vUv.y * 2.0 - 1.0);
        float ends = smoothstep(0.0, 0.02, vUv.x) * smoothstep(0.0, 0.02, 1.0 - vUv.x);
        float run = fract((vUv.x * uBeam.x - uBeam.y * kBeamSpeed) / kBeamSpacing);
        float pulse = exp(-pow((run - 0.5) / 0.2, 2.0));
        float stripes = 0.5 + 0.5 * sin(6.2831853 * (vUv.x * uTexTransform.z + uTexTransform.x) * 6.0);
        float bands = 0.4 + 0.8 * pulse + 0.12 * stripes;
        float sheath = pow(clamp(1.0 - across, 0.0, 1.0), 1.9 - 0.8 * pulse) * bands;
        float core = pow(clamp(1.0 - across * 2.2, 0.0, 1.0), 2.0) * (0.45 + 0.75 * pulse);
        vec3 rgb = uColor.rgb * sheath + mix(uColor.rgb, vec3(1.0), 0.75) * core * 1.4;
        float a = uColor.a * ends;
        fragColor = vec4(rgb * a, a * max(sheath, core));
        return;
    }
    if (uShape == 3) {
        // An aura laid round its source: a bright rim of heat in rippled rings, faintly
        // filled inside, nothing past its edge.
        float d = length(vUv * 2.0 - 1.0);
        float rim = exp(-pow((d - 0.82) / 0.1, 2.0));
        float ripple = 0.8 + 0.2 * sin(d * 34.0);
        k = (rim + 0.22 * (1.0 - d)) * ripple * step(d, 1.0);
        fragColor = vec4(uColor.rgb * uColor.a * k, uColor.a * k);
        return;
    }
    if (uShape == 1) {
        float d = length(vUv * 2.0 - 1.0);
        k = pow(clamp(1.0 - d, 0.0, 1.0), 2.2);
    } else {
        float across = abs(vUv.y * 2.0 - 1.0);
        k = pow(clamp(1.0 - across, 0.0, 1.0), 1.5) * (1.0 - 0.6 * vUv.x);
    }
    fragColor = vec4(uColor.rgb * uColor.a * k, uColor.a * k);
}
)";

const char* const kPointVertex = R"(#version 330 core
layout(location = 0) in vec4 aPoint; // direction (star field) and brightness
uniform mat4 uViewProj;
uniform int uParticles;
uniform vec3 uOrigin;
uniform vec3 uScale;
uniform float uTime;
uniform float uSeed;
uniform float uPixelScale;
out float vBright;
out float vFade;
float h(float x) { return fract(sin(x * 91.345 + uSeed) * 47453.5453); }
void main() {
    if (uParticles == 0) {
        vec4 p = uViewProj * vec4(aPoint.xyz, 0.0);
        gl_Position = p.xyww;
        vBright = aPoint.w;
        vFade = 1.0;
        gl_PointSize = (1.5 + 2.0 * aPoint.w) * uPixelScale;
        return;
    }
    float id = float(gl_VertexID);
    vec3 dir = normalize(vec3(h(id) - 0.5, h(id + 7.1) - 0.5, h(id + 3.3) - 0.5));
    float life = 1.2 + h(id + 1.7);
    float age = mod(uTime + h(id + 5.9) * life, life) / life;
    vec3 world = uOrigin + dir * uScale * (0.3 + 2.5 * age);
    gl_Position = uViewProj * vec4(world, 1.0);
    vBright = 1.0;
    vFade = 1.0 - age;
    gl_PointSize = clamp(uPixelScale * 40.0 / max(gl_Position.w, 0.5), 1.0, 48.0);
}
)";

// gl_PointCoord runs from 0 to 1 over the point's square, so d cuts a soft disc out of it.
// Brightness lies wholly in the rgb, with alpha fixed at 1 and uColor.a unread, which suits
// additive blending. A star reaches full colour at vBright 0.625; above that it only grows in
// size.
const char* const kPointFragment = R"(#version 330 core
in float vBright;
in float vFade;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float d = length(gl_PointCoord * 2.0 - 1.0);
    float k = clamp(1.0 - d, 0.0, 1.0);
    fragColor = vec4(uColor.rgb * min(1.6 * vBright, 1.0) * vFade * k, 1.0);
}
)";

// Corners 0 to 2 and 3 to 5 form two triangles of one quad, so n streaks are 6n vertices drawn as
// triangles. All six share id, and so the same head, tail and fade; when either end is behind the
// eye or the fade is used up they all move to one point outside the clip volume and nothing is
// drawn. The sideways offset is multiplied by w to survive the perspective divide: a uWidth of 4
// is 2 pixels to each side at any distance. Sparks slow down cubically, with 0.875 of their reach
// covered at half their life.
const char* const kStreakVertex = R"(#version 330 core
// Streaks of light made from nothing but the vertex number: six vertices a streak, its head
// and tail placed by the style, widened across the screen.
uniform mat4 uViewProj;
uniform vec3 uOrigin;
uniform vec3 uScale;
uniform vec3 uUp;
uniform float uTime;
uniform float uSeed;
uniform int uStyle;     // 0 warp, 1 burst
uniform vec2 uViewport; // pixels
uniform float uWidth;   // pixels
out float vFade;
out float vAcross;
out float vAlong;
float h(float x) { return fract(sin(x * 91.345 + uSeed) * 47453.5453); }
void main() {
    int corner = gl_VertexID % 6;
    float id = float(gl_VertexID / 6);
    vec3 head, tail;
    float fade;
    if (uStyle == 0) {
        // A tunnel of streaks along uUp rushing toward -uUp, ever faster and longer.
        vec3 up = normalize(uUp);
        vec3 side = normalize(abs(up.y) < 0.9 ? cross(up, vec3(0.0, 1.0, 0.0)) : cross(up, vec3(1.0, 0.0, 0.0)));
        vec3 other = cross(up, side);
        float a = 6.2831853 * h(id);
        float r = 0.5 + 5.5 * h(id + 3.1) * h(id + 3.1);
        float ramp = clamp(uTime / 3.0, 0.0, 1.0);
        float span = 70.0;
        float along = 35.0 - mod(h(id + 1.3) * span + uTime * (25.0 + 35.0 * h(id + 5.7)) * (0.3 + ramp), span);
        float len = 0.4 + 7.0 * ramp * ramp;
        head = uOrigin + (side * cos(a) + other * sin(a)) * r * uScale.x + up * along;
        tail = head + up * len;
        fade = (0.35 + 0.65 * h(id + 9.1)) * clamp(uTime * 1.5, 0.0, 1.0);
    } else {
        // Sparks thrown out once from the centre, slowing and fading.
        vec3 dir = normalize(vec3(h(id) - 0.5, h(id + 7.1) - 0.5, h(id + 3.3) - 0.5));
        float life = 0.5 + 0.9 * h(id + 1.7);
        float age = uTime / life;
        float t = min(age, 1.0);
        float reach = (1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t)) * (1.2 + 2.8 * h(id + 2.2));
        head = uOrigin + dir * uScale * reach;
        tail = uOrigin + dir * uScale * reach * 0.45;
        fade = age < 1.0 ? (1.0 - age) : 0.0;
    }
    vec4 ch = uViewProj * vec4(head, 1.0);
    vec4 ct = uViewProj * vec4(tail, 1.0);
    if (ch.w < 0.05 || ct.w < 0.05 || fade <= 0.0) {
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        vFade = 0.0;
        vAcross = 0.0;
        vAlong = 0.0;
        return;
    }
    vec2 d = (ch.xy / ch.w - ct.xy / ct.w) * uViewport;
    if (dot(d, d) < 1e-6) d = vec2(0.0, 1.0);
    vec2 n = normalize(vec2(-d.y, d.x)) * uWidth / uViewport;
    bool isHead = corner == 1 || corner == 2 || corner == 4;
    float across = (corner == 0 || corner == 1 || corner == 3) ? -1.0 : 1.0;
    vec4 c = isHead ? ch : ct;
    c.xy += n * across * c.w;
    vFade = fade;
    vAcross = across;
    vAlong = isHead ? 1.0 : 0.0;
    gl_Position = c;
}
)";

// vAcross is -1 and 1 at the two edges, so the light peaks on the middle line and reaches zero at
// the border. Along the streak it falls from full at the head to 0.15 at the tail. uColor.a scales
// the colour only; alpha carries the shape alone.
const char* const kStreakFragment = R"(#version 330 core
in float vFade;
in float vAcross;
in float vAlong;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float k = pow(clamp(1.0 - abs(vAcross), 0.0, 1.0), 1.2) * mix(0.15, 1.0, vAlong) * vFade;
    fragColor = vec4(uColor.rgb * uColor.a * k, k);
}
)";

namespace {

// Returns the shader name even when compiling fails; the error is logged here and the link that
// follows then fails and is logged too.
unsigned Compile(GLenum type, const char* source) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // GL cuts a longer log to the buffer and ends it with a null, so it can be appended as a C
        // string.
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        engine::Log::Error(std::string("scene shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

// The caller owns the returned program and has to delete it. It comes back non-zero even after a
// failed link, so the log is the only sign of the failure.
unsigned Link(const char* vertex, const char* fragment) {
    const unsigned program = glCreateProgram();
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so nobody
    // has to keep the two names.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        engine::Log::Error(std::string("scene shaders do not link: ") + log);
    }
    return program;
}

}  // namespace sdlbackend::shaders
