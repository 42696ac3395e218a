/*
 * Draws a UI draw list with two shader programs that share one vertex array and one pair of
 * buffers. The constructor builds these once; after that each frame calls BeginFrame, which stores
 * the view and clears, and then DrawUi, which scales and clips with that stored view. DrawUi first
 * brings the GPU textures in line with the store, then uploads the geometry and walks the commands
 * in list order, changing GL state only where a command differs from the one drawn before it.
 * Every method that touches GL, the destructor included, needs the context to be current.
 */
#include "backends/sdl/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"

namespace sdlbackend {

namespace ui = engine::ui;

namespace {

// Positions arrive in drawable pixels with y growing downwards, while clip space has y growing
// upwards, hence the minus sign. In an 800x600 viewport the vertex (800, 0) becomes ndc (1, -1)
// and ends up at (1, 1), the top right corner.
const char* const kVertexShader = R"(#version 330 core
uniform vec2 uViewport;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    vec2 ndc = aPos / uViewport * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

const char* const kTexturedShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// For the white texture: the same colour without sampling, several times cheaper per
// pixel on a software renderer.
const char* const kColourShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Returns a shader the caller must delete. On failure the log is copied out before the shader is
// deleted, because the log goes with it; a log longer than the buffer is cut short.
unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("UI shader does not compile: ") + log);
    }
    return shader;
}

unsigned Link(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so both live on as long as the program does
    // and need no further care.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("UI shader does not link: ") + log);
    }
    return program;
}

// True when a command draws only opaque colour: the white texture and every vertex at
// full alpha. Such draws skip blending, which is most of a software renderer's fill cost.
bool Opaque(const ui::DrawList& list, const ui::DrawCommand& command) {
    if (command.texture != 0)
        return false;
    // The index range and the vertex numbers are not checked here. DrawUi has tested both before
    // it calls this, and a new caller must do the same.
    const uint32_t* index = list.indices.data() + command.indexOffset;
    for (uint32_t i = 0; i < command.indexCount; ++i) {
        // Colours are 0xAABBGGRR, so the top byte is the alpha: 0x80FFFFFF is half transparent
        // white and ends the scan.
        if ((list.vertices[index[i]].rgba >> 24) != 0xFFu)
            return false;
    }
    return true;
}

// Picks the byte at `shift` and scales it to 0..1: 0xFF336699 with shift 8 gives 0x66, that is 102
// / 255 = 0.4.
float Channel(uint32_t rgba, int shift) {
    return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

GlRenderer::GlRenderer() {
    textured_.name = Link(kVertexShader, kTexturedShader);
    textured_.viewport = glGetUniformLocation(textured_.name, "uViewport");
    // glUniform1i writes to the program in use, so the program must be bound first. The sampler
    // stays on unit 0, the unit DrawUi makes active.
    glUseProgram(textured_.name);
    glUniform1i(glGetUniformLocation(textured_.name, "uTexture"), 0);
    colour_.name = Link(kVertexShader, kColourShader);
    colour_.viewport = glGetUniformLocation(colour_.name, "uViewport");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding. DrawUi relies on that: it binds only `vao_` and then
    // fills and reads the index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(ui::DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ui::DrawVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ui::DrawVertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE maps the bytes 0..255 to 0..1. They are read in memory order, which on a
    // little-endian machine is red, green, blue, alpha for a 0xAABBGGRR value.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(ui::DrawVertex, rgba)));
    glBindVertexArray(0);

    const uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    // The default minifying filter expects mipmaps; without this line the single-level texture
    // would be incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

GlRenderer::~GlRenderer() {
    for (auto& [id, gpu] : textures_) glDeleteTextures(1, &gpu.name);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(colour_.name);
    glDeleteProgram(textured_.name);
}

void GlRenderer::BeginFrame(const ViewMapping& view, uint32_t clearRgba) {
    // Kept for DrawUi, which takes both the viewport size and the scissor boxes from it.
    view_ = view;
    glViewport(0, 0, view.DrawableWidth(), view.DrawableHeight());
    // glClear obeys the scissor test, so a box left enabled would limit the clear to part of the
    // drawable.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(Channel(clearRgba, 0), Channel(clearRgba, 8), Channel(clearRgba, 16),
                 Channel(clearRgba, 24));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Creates the GL texture on first use and otherwise refills the existing one, so its name stays
// the same across versions.
void GlRenderer::Upload(const ui::Texture& texture, GpuTexture& gpu) {
    if (!gpu.name)
        glGenTextures(1, &gpu.name);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool alpha = texture.format == ui::Texture::Format::Alpha8;
    // The sides are widened before multiplying so that large sizes do not overflow int, and
    // negative sides count as zero. A 16x8 texture needs 128 bytes as Alpha8 and 512 otherwise.
    const size_t expected =
        size_t(std::max(0, texture.width)) * size_t(std::max(0, texture.height)) * (alpha ? 1 : 4);
    // Recorded before the size check, so a texture with too few pixels is reported once per
    // version and not on every frame.
    gpu.version = texture.version;
    if (texture.width <= 0 || texture.height <= 0 || texture.pixels.size() < expected) {
        engine::Log::Warning("UI texture " + std::to_string(texture.id) + " has " +
                             std::to_string(texture.pixels.size()) + " bytes for " +
                             std::to_string(texture.width) + "x" + std::to_string(texture.height) +
                             "; drawn as white");
        const uint32_t white = 0xFFFFFFFFu;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
        return;
    }
    // Rows are packed without padding. With GL's default alignment of 4, an Alpha8 row 5 pixels
    // wide would be read as 8 bytes, skewing the picture and running past the pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (alpha) {
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    } else {
        // Set explicitly because the same GL texture may have held an Alpha8 version before, and
        // the swizzle outlives a new upload.
        const GLint swizzle[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    }
}

// Works by mark and sweep: every entry is unmarked, the store's textures mark theirs and upload if
// new or changed, and entries still unmarked are deleted.
void GlRenderer::SyncTextures(const ui::TextureStore& store) {
    for (auto& [id, gpu] : textures_) gpu.seen = false;
    struct Context {
        GlRenderer* self;
    } context{this};
    // The callback captures nothing and gets the renderer through the untyped pointer. `context`
    // lives on this stack frame, so it is valid for the length of the ForEach call.
    store.ForEach(
        [](const ui::Texture& texture, void* raw) {
            GlRenderer& self = *static_cast<Context*>(raw)->self;
            // Id 0 stands for the built-in white texture, which TextureFor answers from `white_`;
            // it never gets an entry in the map.
            if (texture.id == 0)
                return;
            auto [it, fresh] = self.textures_.try_emplace(texture.id);
            it->second.seen = true;
            if (fresh || it->second.version != texture.version)
                self.Upload(texture, it->second);
        },
        &context);
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.name);
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
        it = textures_.erase(it);
    }
}

// An id without an entry falls back to white, so its command is still drawn, in plain vertex
// colour.
unsigned GlRenderer::TextureFor(uint32_t id) const {
    if (id == 0)
        return white_;
    const auto it = textures_.find(id);
    return it == textures_.end() ? white_ : it->second.name;
}

void GlRenderer::DrawUi(const ui::DrawList& list, const ui::TextureStore& store) {
    // Done before the early returns, so textures the store has dropped are freed even when there
    // is nothing to draw.
    SyncTextures(store);
    if (list.commands.empty() || list.vertices.empty() || list.indices.empty())
        return;
    // An index past the vertices would make the GPU read outside the buffer.
    if (*std::max_element(list.indices.begin(), list.indices.end()) >= list.vertices.size()) {
        engine::Log::Warning("UI draw list names vertices it does not have; frame not drawn");
        return;
    }
    // Uniforms belong to a program, so both need the viewport size. The loop ends with the colour
    // program in use, which `bound` below records; changing the order here means changing it
    // there.
    for (const Program* program : {&textured_, &colour_}) {
        glUseProgram(program->name);
        glUniform2f(program->viewport, static_cast<float>(view_.DrawableWidth()),
                    static_cast<float>(view_.DrawableHeight()));
    }
    const Program* bound = &colour_;
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own source factor so the target keeps its coverage: alpha 0.5 over an opaque
    // target gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(ui::DrawVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);

    // GL never hands out the texture name 0, so the first textured command always binds, whatever
    // SyncTextures left bound. `boundBox` starts with a size no clip has for the same reason.
    unsigned boundTexture = 0;
    ScissorBox boundBox{-1, -1, -1, -1};
    bool blending = true;
    const size_t indexCount = list.indices.size();
    for (const ui::DrawCommand& command : list.commands) {
        // Compares by subtraction because offset plus count could wrap around. With 12 indices,
        // offset 9 and count 6, only 3 remain and the command is skipped.
        if (command.indexCount == 0 || command.indexOffset >= indexCount ||
            command.indexCount > indexCount - command.indexOffset) {
            continue;
        }
        const ScissorBox box = view_.Scissor(command.clip);
        if (box.width == 0 || box.height == 0)
            continue;
        if (!(box == boundBox)) {
            glScissor(box.x, box.y, box.width, box.height);
            boundBox = box;
        }
        // `blending` must mirror the real GL state, on at this point since the enable above the
        // loop; a toggle made elsewhere in the loop would make this comparison wrong.
        if (const bool blend = !Opaque(list, command); blend != blending) {
            blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            blending = blend;
        }
        if (const Program* program = command.texture == 0 ? &colour_ : &textured_; program != bound) {
            glUseProgram(program->name);
            bound = program;
        }
        if (const unsigned texture = TextureFor(command.texture);
            command.texture != 0 && texture != boundTexture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture = texture;
        }
        // With an index buffer bound, the last argument is a byte offset into it and not an
        // address: index offset 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t{command.indexOffset} * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace sdlbackend
