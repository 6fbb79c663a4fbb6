/*
 * Reduces the state of a running tree to one line of text that two runs can compare. state_digest
 * feeds the tree's counters, its nodes and the player into one running hash, in a fixed order that
 * is part of the result: moving a call changes the digests.
 */
#include "app/replay_digest.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace trapdoor {

namespace {

struct Fnv {
  uint64_t h = 1469598103934665603ULL;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
  }
  void u64(uint64_t v) { bytes(&v, sizeof v); }
  void real(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
  }
};

// Parents go in before their children and children in list order, so reordering siblings can
// change the hash. Nodes without a position only add to the count.
void walk(const td::Node& node, Fnv& f, uint64_t& count) {
  ++count;
  // The tree's own mark, not a dynamic_cast: a digest walks every object of the level.
  if (node.is_node2d()) {
    const auto& n2 = static_cast<const td::Node2D&>(node);
    f.real(n2.position.x);
    f.real(n2.position.y);
  }
  for (const auto& child : node.get_children()) walk(*child, f, count);
}

}  // namespace

std::string state_digest(td::SceneTree& tree) {
  Fnv f;
  f.u64(tree.frame_count);
  f.u64(tree.rng.state());
  f.u64(tree.rng.draw_count());
  uint64_t nodes = 0;
  if (const td::Node* root = tree.root()) walk(*root, f, nodes);
  f.u64(nodes);
  const game::MapGenerator* mg = game::globals(tree).map_generator;
  const game::PlayerCharacter* p = mg ? mg->player.get() : nullptr;
  // Three dashes take the place of position, health and score while there is no player, so the
  // line keeps its five words.
  char player[96] = "- - -";
  if (p) {
    const td::Vec2 at = p->global_position();
    f.real(at.x);
    f.real(at.y);
    f.u64(static_cast<uint64_t>(p->current_health));
    f.u64(static_cast<uint64_t>(p->score));
    f.u64(static_cast<uint64_t>(p->amount_of_coins));
    std::snprintf(player, sizeof player, "%.1f,%.1f %d %d", at.x, at.y, p->current_health, p->score);
  }
  char out[192];
  std::snprintf(out, sizeof out, "%016" PRIx64 " %016" PRIx64 " %s", f.h, tree.rng.state(), player);
  return out;
}

}  // namespace trapdoor
