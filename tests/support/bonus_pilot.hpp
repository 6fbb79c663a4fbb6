#pragma once
// A test tool, not part of the game: how the level autopilot flies a bonus level. It holds fire
// from the left part of the screen level with the boss (the shots fly straight right there), keeps
// off the line its boss is about to sweep or rush along, and sidesteps enemy shots and fish that
// come close. It proves the fight can be won by keys, not that it is easy.
#include <algorithm>
#include <string>

#include "engine/scene_tree.hpp"
#include "game/bonus/bonus_level.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/bosses/giant_piranha.hpp"
#include "game/enemies/bosses/war_helicopter.hpp"
#include "game/enemies/mini_piranha.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"
#include "game/shots/shot.hpp"

namespace game::autopilot {

struct BonusPilotSettings {
  double stand_x = -240.0;     // where it flies from: far from the boss, inside the screen
  double dodge_radius = 56.0;  // shots nearer than this push it aside
  double rush_clearance = 70.0;  // how far off a rushing piranha's height it keeps
  double highest = -170.0, lowest = 170.0;
};

// The spot the pilot heads for. On these levels the player's shots fly straight right, so it
// keeps level with the boss, but on the side of the gun's line that a closing giant laser spares,
// and off the height a piranha is about to rush along.
inline td::Vec2 bonus_level_spot(const Boss* boss, const PlayerCharacter& player, const BonusPilotSettings& s) {
  if (!boss) return {s.stand_x, 0.0};
  const double y = boss->global_position().y;
  const std::string& state = boss->current_state;
  double target_y = y;
  if (dynamic_cast<const WarHelicopter*>(boss)) {
    // The gun sits 10 px below the centre; the body reaches 22 px below it and 18 above. A laser
    // that closes from the top end spares what lies below the gun's line, and the other way.
    if (state == "up_down_up" || state == "large_laser_top_to_middle") target_y = y + 20.0;
    else if (state == "down_up_down" || state == "large_laser_bottom_to_middle") target_y = y - 8.0;
    else target_y = y + 2.0;
  } else if (const auto* fish = dynamic_cast<const GiantPiranha*>(boss)) {
    const bool rushing = state == "rush_attack_state" ||
                         (state == "prepare_rush_attack_state" && fish->timer_to_start_rush_attack < 0.6);
    if (rushing) {
      const double here = player.global_position().y;
      const double side = here >= y ? 1.0 : -1.0;
      target_y = y + side * s.rush_clearance;
      if (target_y < s.highest || target_y > s.lowest) target_y = y - side * s.rush_clearance;
    }
  }
  return {s.stand_x, std::clamp(target_y, s.highest, s.lowest)};
}

// The heading for this frame (zero: stay), from the spot and the threats near the player.
inline td::Vec2 bonus_level_heading(const td::SceneTree& tree, const MapGenerator& map, const PlayerCharacter& player,
                                    const BonusPilotSettings& s = {}) {
  const auto* level = dynamic_cast<const BonusLevel*>(map.bonus_level_reference.get());
  const Boss* boss = level ? dynamic_cast<const Boss*>(level->boss_reference.get()) : nullptr;
  const td::Vec2 here = player.global_position();
  td::Vec2 to_spot = bonus_level_spot(boss, player, s) - here;
  td::Vec2 heading = to_spot.length() > 3.0 ? to_spot.normalized() : td::Vec2{};
  // Each shot or fish close by pushes the pilot off its path: sideways to the way it moves, to the
  // side the pilot is already on (running straight from a homing shot only lets it follow).
  td::Vec2 away;
  if (const td::Node* layer = tree.find_node("EntityLayer")) {
    for (const auto& c : layer->get_children()) {
      const auto* shot = dynamic_cast<const Shot*>(c.get());
      const auto* fish = dynamic_cast<const MiniPiranha*>(c.get());
      if (!(shot && (shot->collision_layer & layers::ENEMY_SHOT)) && !fish) continue;
      const td::Vec2 d = here - static_cast<const td::Node2D*>(c.get())->global_position();
      const double dist = d.length();
      if (dist > s.dodge_radius || dist == 0.0) continue;
      const td::Vec2 moving = (shot ? shot->direction : fish->current_direction).normalized();
      td::Vec2 side{-moving.y, moving.x};
      if (side.dot(d) < 0.0) side = side * -1.0;
      const td::Vec2 push = moving.length_squared() > 0.0 ? side : d.normalized();
      away += push * (1.0 - dist / s.dodge_radius);
    }
  }
  // While a giant laser closes, being on the spared side matters more than any bullet.
  const bool laser = boss && (boss->current_state == "large_laser_top_to_middle" ||
                              boss->current_state == "large_laser_bottom_to_middle");
  if (away.length() > 0.05) heading = (heading * (laser ? 1.5 : 0.3) + away.normalized()).normalized();
  return heading;
}

}  // namespace game::autopilot
