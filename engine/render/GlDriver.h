#pragma once

namespace engine {

// Whether the current OpenGL context draws on the CPU (Mesa's llvmpipe or softpipe, or the old
// SWR): there every sample, every extra pass and every idle moment of its threads is the CPU's
// time. Asks the context; call it with one current.
bool SoftwareRasteriser();

}  // namespace engine
