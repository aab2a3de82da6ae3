#pragma once
// A point from which the surroundings are captured for reflections on shiny surfaces. Asking it
// to render records the request with the frame it was made in. The renderer does not draw
// reflections yet, so for now a probe only keeps its place and its requests.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class ReflectionProbe : public Component {
 public:
  // Captures again on the next drawn frame.
  void RenderProbe();
  std::uint64_t requestedFrame() const { return requestedFrame_; }
  std::uint64_t renderRequests() const { return renderRequests_; }

 private:
  std::uint64_t requestedFrame_ = 0;
  std::uint64_t renderRequests_ = 0;
};

}  // namespace engine
