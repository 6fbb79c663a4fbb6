#include <cstdio>

#include "engine/scene_tree.hpp"

int main() {
  td::SceneTree tree;
  for (int i = 0; i < 3; ++i) tree.frame(td::SceneTree::PHYSICS_DT);
  std::puts("trapdoor: sem plataforma ainda; rodando sem janela");
  return 0;
}
