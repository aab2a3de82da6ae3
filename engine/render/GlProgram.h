#pragma once
// A linked GLSL program with its uniform locations looked up once each. Needs a current context.
#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool ok() const { return program_ != 0; }
  void Use() const;
  // -1 for a uniform the compiler dropped (setting it is then a no-op, as GL defines).
  int Uniform(const char* name);
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
