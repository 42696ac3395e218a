/*
 * Turns a finished scene texture into the final picture by drawing full-viewport triangles that
 * need no vertex data. With glow on, Compose pulls the bright parts into a quarter-size target,
 * blurs them into a second one and back, and adds the result in the compose shader, which also
 * grades the colour. The targets are members, made by SizeGlow and SizeOutput on first need and
 * remade when the size changes. Compose notes the bound draw framebuffer before it touches any
 * binding, since that is where the picture must land.
 */
#include "backends/sdl/scene/ScenePost.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "backends/sdl/scene/SceneShaders.h"

namespace sdlbackend {

namespace {

// A triangle over the whole viewport, from the vertex number alone.
const char* const kFullVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What is brighter than the threshold, averaged over the four texels a quarter-size texel covers.
const char* const kBrightFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;   // one texel of the scene
out vec4 fragColor;
void main() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * 2.0 * uTexel;
        vec3 c = texture(uScene, vUv + o).rgb;
        float lum = max(c.r, max(c.g, c.b));
        sum += c * smoothstep(0.55, 0.9, lum);
    }
    fragColor = vec4(sum * 0.25, 1.0);
}
)";

// A nine-texel Gaussian along one axis in five filtered reads (each between two texels).
const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.227;
    c += (texture(uSource, vUv + uStep * 1.3846).rgb + texture(uSource, vUv - uStep * 1.3846).rgb) * 0.3162;
    c += (texture(uSource, vUv + uStep * 3.2308).rgb + texture(uSource, vUv - uStep * 3.2308).rgb) * 0.0703;
    fragColor = vec4(c, 1.0);
}
)";

const char* const kComposeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uGlow;
uniform int uUseGlow;
uniform int uGrade;
uniform vec2 uOrigin; // the viewport's corner in window pixels
out vec4 fragColor;
void main() {
    vec3 c = texelFetch(uScene, ivec2(gl_FragCoord.xy - uOrigin), 0).rgb;
    if (uUseGlow == 1)
        c += texture(uGlow, vUv).rgb * 1.6;
    if (uGrade == 1) {
        float lum = dot(c, vec3(0.2126, 0.7152, 0.0722));
        vec3 toned = mix(c * vec3(0.92, 0.97, 1.08), c * vec3(1.06, 1.0, 0.9), smoothstep(0.15, 0.7, lum));
        toned = (toned - 0.5) * 1.08 + 0.5;
        c = mix(vec3(lum), toned, 1.1);
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Allocates storage without contents; the passes draw over it. The filters must be set because
// GL's default minifying filter expects mipmaps, and there is one level here. Clamping keeps blur
// reads past an edge from fetching the opposite side. The new texture stays bound.
unsigned MakeTexture(int width, int height) {
    unsigned tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return tex;
}

int U(unsigned program, const char* name) {
    return glGetUniformLocation(program, name);
}

}  // namespace

ScenePost::ScenePost() {
    brightProgram_ = shaders::Link(kFullVertex, kBrightFragment);
    blurProgram_ = shaders::Link(kFullVertex, kBlurFragment);
    composeProgram_ = shaders::Link(kFullVertex, kComposeFragment);
    // The core profile refuses to draw without a vertex array, so an empty one is bound even
    // though the triangle reads no attributes.
    glGenVertexArrays(1, &vao_);
}

ScenePost::~ScenePost() {
    glDeleteFramebuffers(2, glowFbo_);
    glDeleteTextures(2, glowTex_);
    glDeleteFramebuffers(1, &outFbo_);
    glDeleteTextures(1, &outTex_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(brightProgram_);
    glDeleteProgram(blurProgram_);
    glDeleteProgram(composeProgram_);
}

// The framebuffer test covers the first call, where deleting the zero names does nothing. Leaves
// its own framebuffer and texture bound, so Compose binds what it needs afterwards.
void ScenePost::SizeGlow(int width, int height) {
    if (glowFbo_[0] && width == glowWidth_ && height == glowHeight_)
        return;
    glDeleteFramebuffers(2, glowFbo_);
    glDeleteTextures(2, glowTex_);
    glGenFramebuffers(2, glowFbo_);
    for (int i = 0; i < 2; ++i) {
        glowTex_[i] = MakeTexture(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, glowFbo_[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glowTex_[i], 0);
    }
    glowWidth_ = width;
    glowHeight_ = height;
}

void ScenePost::SizeOutput(int width, int height) {
    if (outFbo_ && width == outWidth_ && height == outHeight_)
        return;
    glDeleteFramebuffers(1, &outFbo_);
    glDeleteTextures(1, &outTex_);
    glGenFramebuffers(1, &outFbo_);
    outTex_ = MakeTexture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, outFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, outTex_, 0);
    outWidth_ = width;
    outHeight_ = height;
}

void ScenePost::Compose(unsigned sceneTexture, int width, int height, bool glow, bool grade, int x, int y,
                        int w, int h) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glActiveTexture(GL_TEXTURE0);
    if (glow) {
        // Integer division rounds down: 960x600 gives 240x150, but 3x3 would give a zero size
        // without the max.
        const int gw = std::max(1, width / 4), gh = std::max(1, height / 4);
        SizeGlow(gw, gh);
        glViewport(0, 0, gw, gh);
        glBindFramebuffer(GL_FRAMEBUFFER, glowFbo_[0]);
        glUseProgram(brightProgram_);
        glBindTexture(GL_TEXTURE_2D, sceneTexture);
        glUniform1i(U(brightProgram_, "uScene"), 0);
        glUniform2f(U(brightProgram_, "uTexel"), 1.0f / float(width), 1.0f / float(height));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glUseProgram(blurProgram_);
        glUniform1i(U(blurProgram_, "uSource"), 0);
        // Across, then down, a texel and a half apart: a soft glow for two cheap passes.
        for (int pass = 0; pass < 2; ++pass) {
            // Pass 0 reads texture 0 and writes 1, pass 1 goes back. So a texture is not read
            // while it is drawn into, and the result ends in glowTex_[0], where the compose pass
            // looks for it.
            const int from = pass;
            const float spread = 1.5f;
            glBindFramebuffer(GL_FRAMEBUFFER, glowFbo_[1 - from]);
            glBindTexture(GL_TEXTURE_2D, glowTex_[from]);
            glUniform2f(U(blurProgram_, "uStep"), from == 0 ? spread / float(gw) : 0.0f,
                        from == 0 ? 0.0f : spread / float(gh));
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    // At the scene's own size: composed texel for pixel, then stretched by the cheapest copy.
    const bool stretched = width != w || height != h;
    if (stretched) {
        SizeOutput(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, outFbo_);
        glViewport(0, 0, width, height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(target));
        glViewport(x, y, w, h);
    }
    glUseProgram(composeProgram_);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glUniform1i(U(composeProgram_, "uScene"), 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glow ? glowTex_[0] : 0);
    glUniform1i(U(composeProgram_, "uGlow"), 1);
    glUniform1i(U(composeProgram_, "uUseGlow"), glow ? 1 : 0);
    glUniform1i(U(composeProgram_, "uGrade"), grade ? 1 : 0);
    // Window pixels count from the window's corner: with x = 100 the first pixel centre, 100.5,
    // becomes 0.5 and so texel 0. In outFbo_ the picture starts at 0 and needs no shift.
    glUniform2f(U(composeProgram_, "uOrigin"), stretched ? 0.0f : float(x), stretched ? 0.0f : float(y));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (stretched) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, outFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(target));
        glBlitFramebuffer(0, 0, width, height, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(target));
    }
    // Unit 1 is still active here, so it is cleared first, and unit 0 is left active for later
    // code. Blending, depth test and culling stay off.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
}

}  // namespace sdlbackend
