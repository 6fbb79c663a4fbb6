// The two loaders of the secret bonus levels. A bonus level replaces the story level in place:
// the story level is torn down first, then the bonus level is added as the generator's child.
#include <string>

#include "engine/node2d.hpp"
#include "engine/scene_tree.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/globals.hpp"
#include "game/items/run_flow.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/data/level_ids.hpp"

namespace game {

namespace {

constexpr const char* DESERT_LEVEL_SCENE = "Scenes/DesertLevel";
constexpr const char* DEPTHS_LEVEL_SCENE = "Scenes/DepthsLevel";

void load_bonus_level(MapGenerator& g, int level, const char* scene) {
  td::SceneTree* tree = g.get_tree();
  if (!tree) return;
  // Made first: a missing template (the library reports it) must not strand the run on a torn-down level.
  std::unique_ptr<td::Node> bonus = tree->scenes.instance(scene);
  if (!bonus) return;
  g.destroy_map();
  if (auto* p = dynamic_cast<td::Node2D*>(tree->find_node("PlayerCharacter"))) p->set_global_position({0.0, 0.0});
  clear_player_ending_fade(dynamic_cast<PlayerCharacter*>(tree->find_node("PlayerCharacter")));
  g.current_level = level;
  g.is_on_bonus_level = true;
  show_level_sign(g);
  g.bonus_level_reference = td::Ref<td::Node>(bonus.get());
  if (AudioManager* audio = globals(g).audio_manager) audio->play_level_music(level);
  g.add_child_deferred(std::move(bonus));
}

}  // namespace

void MapGenerator::load_desert_level() { load_bonus_level(*this, level_ids::DESERT_LEVEL, DESERT_LEVEL_SCENE); }
void MapGenerator::load_depths_level() { load_bonus_level(*this, level_ids::DEPTHS_LEVEL, DEPTHS_LEVEL_SCENE); }

}  // namespace game
