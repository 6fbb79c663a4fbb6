// The two drop-distance draws that a dying enemy triggers.
#include <string>

#include "engine/scene_tree.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
constexpr int MINIMUM_TO_DROP_ANOTHER_HEART = 7;
constexpr int HEART_DROP_RANGE = 5;
constexpr int MINIMUM_TO_DROP_ANOTHER_POWERUP = 5;
constexpr int POWERUP_DROP_RANGE = 2;
constexpr double POWERUP_RATE_DECAY_MULTIPLIER = 1.4;

bool master_mode(const MapGenerator& mg) {
  const GlobalSettingsAndConstants* gs = globals(mg).global_settings;
  return gs && gs->is_on_master_mode;
}
}  // namespace

// Combines a random part, a base of 7 and a discount for heart_eater_level: a draw of 3 at level 2
// gives 3 + 7 - 2 = 8 kills. Without a tree there is no generator to draw from, so the old count
// stands.
void MapGenerator::reset_heart_drop_count() {
  if (!get_tree()) return;
  const PlayerCharacter* p = player.get();
  int counter = static_cast<int>(get_tree()->rng.randi_mod(HEART_DROP_RANGE)) + MINIMUM_TO_DROP_ANOTHER_HEART -
                (p ? p->heart_eater_level : 0);
  // Only zero and below become 3; a sum of 1 or 2 stays. Master mode adds its 2 after this floor.
  if (counter <= 0) counter = 3;
  if (master_mode(*this)) counter += 2;
  number_of_enemies_left_to_drop_heart_pickup = counter;
  get_tree()->console.print("vai dropar outro coração daqui a " + std::to_string(counter) + " inimigos mortos");
}

void MapGenerator::reset_powerup_drop_count() {
  if (!get_tree()) return;
  const PlayerCharacter* p = player.get();
  // Deals made offset collected power-ups one for one, so this can fall below zero and shorten the
  // distance.
  int collected = p ? static_cast<int>(p->collected_power_ups.size()) - p->amount_of_deals_made_on_this_run : 0;
  int draw = static_cast<int>(get_tree()->rng.randi_mod(POWERUP_DROP_RANGE));
  // The sum is a double, truncated once at the end: draw 1, greed 0 and 3 collected give 5 + 1 +
  // 4.2 = 10.2, hence 10.
  int counter = static_cast<int>(MINIMUM_TO_DROP_ANOTHER_POWERUP + draw - (p ? p->greed_level : 0) +
                                 collected * POWERUP_RATE_DECAY_MULTIPLIER);
  if (counter <= 0) counter = 3;
  if (master_mode(*this)) counter += 2;
  number_of_enemies_left_to_drop_powerup = counter;
  get_tree()->console.print("vai dropar outro power up daqui a " + std::to_string(counter) + " inimigos mortos");
}

}  // namespace game
