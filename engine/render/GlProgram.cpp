/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers uniform
 * locations by name. A failed compile or link is logged and leaves program_ at 0, which ok()
 * reports.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

GLuint Compile(GLenum kind, const char* source, const char* name) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    Log::Error(std::string("shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  // Both stages are compiled before either result is checked, so one run logs the errors of both.
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vs && fs) {
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char info[2048] = {};
      glGetProgramInfoLog(program_, sizeof info, nullptr, info);
      Log::Error(std::string("shader ") + name + " (link): " + info);
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A linked program no longer needs its shader objects; while still attached they are only
  // marked, and go when the program does.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  // A location of -1 is cached too, so an absent name is also asked for only once.
  const int loc = glGetUniformLocation(program_, name);
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace engine
