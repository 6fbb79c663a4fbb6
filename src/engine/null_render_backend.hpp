#pragma once
// Renderer for headless runs and tests: draws nothing. It points at the last list it was given,
// without copying it, so that list must outlive the reading (the frame loop keeps its list).
#include <cstdint>

#include "engine/draw_list.hpp"

namespace td {

class NullRenderBackend : public RenderBackend {
 public:
  void render(const DrawList& list) override {
    ++frames_rendered;
    last = &list;
  }
  // There are no pixels to save.
  bool save_screenshot(const std::string& path) override;

  uint64_t frames_rendered = 0;
  const DrawList* last = nullptr;
};

}  // namespace td
