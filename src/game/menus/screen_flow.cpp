/*
 * Hands over between screens and runs by queuing nodes under the root instead of adding them at
 * once. The order of queuing is what makes a run start properly: the world goes first, then a
 * short-lived node whose _ready generates the level.
 */
#include "game/menus/screen_flow.hpp"

#include "engine/scene_tree.hpp"
#include "game/globals/globals.hpp"
#include "game/globals/player_settings.hpp"
#include "game/menus/coin_earner_scene.hpp"
#include "game/map/map_generator.hpp"

namespace game {

namespace {

// Added right after the world, so its _ready runs in the same end-of-frame flush once the world
// and its player are in the tree.
class LevelGenerationRequest : public td::Node {
 public:
  explicit LevelGenerationRequest(std::function<void(td::SceneTree&)> generated)
      : td::Node("LevelGenerationRequest"), generated_(std::move(generated)) {
    // Lets the request do its work even if the tree is paused.
    pause_mode = td::PauseMode::Process;
  }
  // The callback runs after generation, so it finds the level built; then the node, having done
  // its one job, frees itself.
  void _ready() override {
    if (MapGenerator* mg = globals(*this).map_generator) mg->generate_map();
    if (generated_ && get_tree()) generated_(*get_tree());
    queue_free();
  }

 private:
  std::function<void(td::SceneTree&)> generated_;
};

}  // namespace

void open_screen(td::SceneTree& tree, std::string_view template_path) {
  // A template that cannot be instanced yields null, and then nothing is added.
  if (std::unique_ptr<td::Node> screen = tree.scenes.instance(template_path))
    tree.root()->add_child_deferred(std::move(screen));
}

void add_world_then_generate(td::SceneTree& tree, std::unique_ptr<td::Node> world,
                             std::function<void(td::SceneTree&)> generated) {
  if (!world) return;
  tree.root()->add_child_deferred(std::move(world));
  tree.root()->add_child_deferred(std::make_unique<LevelGenerationRequest>(std::move(generated)));
}

void open_coin_tally(td::SceneTree& tree, RunEnd end, std::string_view tally_template) {
  if (std::unique_ptr<td::Node> screen = tree.scenes.instance(tally_template)) {
    // Set before the tally joins the tree, so its _ready can already read it.
    if (auto* tally = dynamic_cast<CoinEarnerScene*>(screen.get())) tally->run_end = end;
    tree.root()->add_child_deferred(std::move(screen));
  }
  // These steps run even if no tally could be opened, so the run is still counted and its level
  // taken down.
  if (PlayerSettings* s = player_settings(tree)) s->note_finished_run();
  if (MapGenerator* mg = globals(tree).map_generator) mg->destroy_map();
  if (td::Node* world = tree.find_node("GameWorld")) world->queue_free();
}

}  // namespace game
