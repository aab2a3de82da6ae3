/*
 * Stamps each render request with the current frame and counts it.
 */
#include "engine/graphics/ReflectionProbe.h"

#include "engine/core/Time.h"

namespace engine {

void ReflectionProbe::RenderProbe() {
  requestedFrame_ = Time::frameCount();
  ++renderRequests_;
}

}  // namespace engine
