/*
 * Turns down screenshot requests by printing the path to stderr and returning false.
 */
#include "engine/null_render_backend.hpp"

#include <cstdio>

namespace td {

bool NullRenderBackend::save_screenshot(const std::string& path) {
  std::fprintf(stderr, "erro: sem renderizador, imagem não salva: %s\n", path.c_str());
  return false;
}

}  // namespace td
