/*
 * Registers the scenes first, then hangs the program-wide nodes under the root one after another,
 * copying the two build switches into the nodes that carry them.
 */
#include "game/global_objects.hpp"

#include <memory>

#include "game/game_world.hpp"
#include "game/level_population.hpp"
#include "game/globals/all_globals.hpp"
#include "game/globals/player_settings.hpp"
#include "game/globals/run_history.hpp"
#include "game/scenes/game_scenes.hpp"

namespace game {

void create_global_objects(td::SceneTree& tree, const BuildSwitches& switches) {
  register_game_scenes(tree.scenes);
  tree.scenes.add_type<GameWorld>("Scenes/GameWorld");
  td::Node* root = tree.root();
  auto* settings = root->make_child<GlobalSettingsAndConstants>();
  // This node is already under the root when its switches are set. The advert service below needs
  // its switch earlier, so it is built apart and added last.
  settings->is_mobile_version = switches.is_mobile_version;
  settings->is_on_test_mode = switches.is_on_test_mode;
  root->make_child<CharacterStats>();
  root->make_child<PauseManager>();
  root->make_child<MapGenerator>()->population = make_story_level_population();
  root->make_child<GameSaver>();
  root->make_child<AudioManager>();
  // Told which build it is before it enters the tree: the phone build loads an advert at once.
  auto ads = std::make_unique<AdService>();
  ads->is_mobile_version = switches.is_mobile_version;
  root->add_child(std::move(ads));
  root->make_child<PlayerSettings>();
  root->make_child<RunHistory>();
}

}  // namespace game
