/*
 * Searches the context's renderer string for the names of known software rasterisers; a null
 * string counts as not software.
 */
#include "engine/render/GlDriver.h"

#include <epoxy/gl.h>

#include <string>

namespace engine {

bool SoftwareRasteriser() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string name(renderer);
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
         name.find("SWR") != std::string::npos;
}

}  // namespace engine
