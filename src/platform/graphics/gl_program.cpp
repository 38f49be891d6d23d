/*
 * Builds a shader program for a given number of textures and makes it current for drawing. The
 * vertex shader is fixed, while the fragment shader is generated from a template that declares
 * just that many samplers. Construction compiles, links and ties the samplers to texture units,
 * which leaves the matrix as the one thing to upload on use. An OpenGL context must be current
 * throughout, destruction included.
 */
#include "platform/graphics/gl_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace halvek {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 tintIn;
layout(location = 4) in uint slotIn;
out vec2 uv;
out vec4 color;
flat out vec4 tint;
flat out uint slot;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    uv = uvIn;
    color = colorIn;
    tint = tintIn;
    slot = slotIn;
}
)";

// The negative bias prefers the sharper of two mipmap levels.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D textures[{count}];
in vec2 uv;
in vec4 color;
flat in vec4 tint;
flat in uint slot;
out vec4 pixel;
#define SAMPLE(n) texel = texture(textures[n], uv, -0.4);
void main() {{
    vec4 texel;
    {choice}
    pixel = vec4(mix(texel.rgb, tint.rgb * texel.a, tint.a), texel.a) * color;
}}
)";

/// GLSL ES indexes samplers by constants only.
std::string FragmentShaderFor(int textureCount) {
    // Three textures give "if (slot == 0u) SAMPLE(0) else if (slot == 1u) SAMPLE(1) else
    // SAMPLE(2)". The macro brings its own semicolon; another one here would cut off the else.
    std::string choice;
    for (int slot = 0; slot < textureCount - 1; ++slot)
        choice += fmt::format("if (slot == {0}u) SAMPLE({0}) else ", slot);
    // The last texture goes untested, so that texel is set whatever the slot.
    choice += fmt::format("SAMPLE({})", textureCount - 1);
    return fmt::format(fmt::runtime(kFragmentShader), fmt::arg("count", textureCount),
                       fmt::arg("choice", choice));
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A failed compile surfaces as a failed link, which the constructor checks.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is merely marked here, and goes when the program does.
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(int textureCount) : _program(glCreateProgram()) {
    AttachShader(_program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(_program, GL_FRAGMENT_SHADER, FragmentShaderFor(textureCount).c_str());
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand, after its log is read.
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("the graphics driver refused the shader: {}", log));
    }

    _worldToClip = glGetUniformLocation(_program, "worldToClip");
    // glUniform1i writes to the current program. The program keeps these values, so slot n reads
    // texture unit n from then on.
    glUseProgram(_program);
    for (int slot = 0; slot < textureCount; ++slot) {
        glUniform1i(glGetUniformLocation(_program, fmt::format("textures[{}]", slot).c_str()), slot);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

void GlProgram::Use(const Matrix4& worldToClip) const {
    glUseProgram(_program);
    glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &worldToClip[0][0]);
}

} // namespace halvek
