#include "game/items/run_flow.hpp"

#include <memory>

#include "engine/scene_tree.hpp"
#include "game/game_world.hpp"
#include "game/globals/globals.hpp"
#include "game/map/level_population.hpp"
#include "game/map/map_generator.hpp"
#include "game/hud/level_label.hpp"
#include "game/player/player_character.hpp"
#include "game/camera/screen_fading_node.hpp"

namespace game {

namespace {

// Waits one frame so that the freed world (and its player, which generation looks up by name) is
// gone before the new one is made.
class RunStarter : public td::Node {
 public:
  explicit RunStarter(int level) : td::Node("RunStarter"), level_(level) { pause_mode = td::PauseMode::Process; }
  void _process(double /*dt*/) override {
    if (is_queued_for_deletion()) return;
    if (td::SceneTree* tree = get_tree(); tree && !tree->find_node("GameWorld")) start_run_now(*tree, level_);
    queue_free();
  }

 private:
  int level_;
};

}  // namespace

void show_level_sign(td::Node& any) {
  td::SceneTree* tree = any.get_tree();
  if (!tree) return;
  if (auto* sign = dynamic_cast<LevelLabel*>(tree->find_node("LevelLabel"))) sign->show_text();
}

void fade_player_screen_to_white(PlayerCharacter& player) {
  if (auto* fade = player.get_node_as<ScreenFadingNode>("ScreenFadingNode")) fade->start_fade_to_white();
}

void start_run_after_this_frame(td::SceneTree& tree, int level) {
  tree.root()->add_child_deferred(std::make_unique<RunStarter>(level));
}

void start_run_now(td::SceneTree& tree, int level) {
  MapGenerator* mg = globals(tree).map_generator;
  if (!mg) return;
  reset_drop_counters_for_new_run(*mg);
  tree.root()->make_child<GameWorld>();
  mg->current_level = level;
  mg->generate_map();
}

}  // namespace game
