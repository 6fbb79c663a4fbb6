#pragma once
// A test tool, not part of the game: a small autopilot that plays a run through the input actions
// a person would press. It walks the cave by a breadth-first path over the generator's grid
// toward the nearest enemy, stops to fire while an enemy is in sight, takes the key, walks onto
// the door and stands there until the level changes. It proves the level loop, not the balance.
// On a bonus level it fights the boss from the left of the screen (bonus_pilot.hpp).
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"
#include "game/data/collision_layers.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/globals.hpp"
#include "game/items/heart_pickup.hpp"
#include "game/items/pickup.hpp"
#include "game/items/trap_door.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/choice_button.hpp"
#include "game/player/player_character.hpp"
#include "game/data/special_meter.hpp"
#include "game/player/power_up_menu.hpp"
#include "support/bonus_pilot.hpp"

namespace game::autopilot {

struct Settings {
  double fire_range = 260.0;     // pixels: closer enemies in sight are shot at
  double keep_distance = 70.0;   // pixels: no nearer to an enemy than this while firing
  double aim_strength = 0.15;    // how hard the stick is pushed while aiming (slow walk, exact aim)
  bool make_player_hard_to_kill = true;  // keeps the player alive: the run's loop is under test
  // Plays as on a keyboard: each of the eight directions at full push, and every action pressed
  // once and released once (never re-sent while held), recorded in `key_presses`.
  bool keys_only = false;
  // Walks to the pickups lying in the level (a heart only while hurt) when no enemy is in reach,
  // before the key and the door.
  bool collect_pickups = false;
  // Answers a power-up choice by keys, as a person would: waits out the guard, moves the selection
  // right to the first offered of these (the first slot when none is offered) and attacks. The pilot
  // then also runs while the game is paused.
  bool choose_power_ups = false;
  std::vector<std::string> preferred_power_ups;
  // Kills every enemy of the level before it goes for the key or the door (a merchant comes only
  // to a cleared level).
  bool clear_level_before_leaving = false;
};

// One key going down or up, for the frame on whose update it acts.
struct KeyPress {
  uint64_t frame = 0;
  std::string action;
  bool pressed = false;
  bool operator==(const KeyPress&) const = default;
};

class LevelAutopilot : public td::Node {
 public:
  explicit LevelAutopilot(Settings s = {}) : td::Node("LevelAutopilot"), settings(s) {
    if (settings.choose_power_ups) pause_mode = td::PauseMode::Process;
  }

  Settings settings;
  // While set, the pilot walks there (fighting on the way) and then stands still on it: a merchant's
  // carpet or circle, say. The caller sets and clears it.
  std::optional<td::Vec2> goal_override;
  double arrive_within = 6.0;  // pixels
  std::vector<KeyPress> key_presses;  // with keys_only: every press and release, in order
  int frames_stuck = 0;
  td::Vec2 last_position;

  void _process(double /*dt*/) override {
    td::SceneTree* tree = get_tree();
    Globals g = globals(*this);
    MapGenerator* map = g.map_generator;
    PlayerCharacter* player = map ? map->player.get() : nullptr;
    if (!tree || !player || player->is_dead) {
      steer({}, false);
      return;
    }
    if (settings.choose_power_ups) {
      auto* menu = player->get_node_as<PowerUpMenu>("PowerUpMenu");
      if (menu && menu->is_showing) {
        answer_choice(*menu);
        return;
      }
      if (tree->paused) return;  // a hit-stun or a fade: nothing to do until it ends
    }
    if (settings.make_player_hard_to_kill) {
      player->current_health = player->max_health;
      player->is_invulnerable = true;
    }
    if (map->is_on_bonus_level) {
      // The special as soon as the meter is full (a tap: pressed one frame, let go the next).
      special_ = !special_ && player->current_special >= special_meter::FULL;
      steer(bonus_level_heading(*tree, *map, *player), true);
      return;
    }
    special_ = false;
    const td::Vec2 here = player->global_position();

    // Pickups when collecting, then the key, then the door, else the nearest enemy.
    std::optional<td::Vec2> goal;
    if (settings.collect_pickups) goal = nearest_pickup(*map, *player);
    const td::Node* key = g.global_settings ? g.global_settings->key_pickup_reference.get() : nullptr;
    auto* door = dynamic_cast<TrapDoor*>(map->trap_door.get());
    const auto* k = dynamic_cast<const td::Node2D*>(key);
    const bool may_leave = !settings.clear_level_before_leaving || map->enemy_references.empty();
    if (goal_override) {
      goal = goal_override;
      if (here.distance_to(*goal) < arrive_within) {
        steer({}, false);
        return;
      }
    } else if (goal) {
      // already chosen
    } else if (!may_leave) {
      // the enemies first
    } else if (k && !k->is_queued_for_deletion()) {
      goal = k->global_position();
    } else if (door && (player->has_key || door->is_open)) {
      goal = door->global_position();
    }

    Enemy* target = nullptr;
    double best = 1e18;
    for (auto& r : map->enemy_references) {
      auto* e = dynamic_cast<Enemy*>(r.get());
      if (!e || e->has_died || !e->is_inside_tree()) continue;
      const double d = e->global_position().distance_squared_to(here);
      if (d < best) {
        best = d;
        target = e;
      }
    }
    if (target && std::sqrt(best) < settings.fire_range && in_sight(*tree, *player, *target) &&
        !(goal && door && goal == door->global_position())) {
      const td::Vec2 to = target->global_position() - here;
      const double dist = to.length();
      td::Vec2 dir = to.normalized();
      // Aim by a gentle push toward it; back off a little when too close.
      double strength = settings.aim_strength;
      if (dist < settings.keep_distance) {
        steer_with(dir, strength * 0.5, true);
        return;
      }
      steer_with(dir, strength, true);
      return;
    }
    if (!goal && target) goal = target->global_position();
    if (!goal) {
      steer({}, false);
      return;
    }
    if (door && goal == door->global_position() && door->player_is_on_trapdoor && door->is_open) {
      steer({}, false);  // stand still while the bar fills
      return;
    }
    td::Vec2 dir = path_direction(*map, here, *goal);
    // Unstick: a blocked walk turns aside for a moment.
    if (here.distance_to(last_position) < 0.2) ++frames_stuck;
    else frames_stuck = 0;
    last_position = here;
    if (frames_stuck > 30) {
      dir = td::Vec2{-dir.y, dir.x};
      if (frames_stuck > 60) frames_stuck = 0;
    }
    steer(dir, false);
  }

 private:
  static std::optional<td::Vec2> nearest_pickup(const MapGenerator& map, const PlayerCharacter& p) {
    std::optional<td::Vec2> best;
    double best_d = 1e18;
    for (const auto& r : map.pickup_references) {
      const auto* item = dynamic_cast<const Pickup*>(r.get());
      if (!item || item->is_queued_for_deletion() || item->is_inside_a_wall) continue;
      if (dynamic_cast<const HeartPickup*>(item) && p.current_health >= p.max_health) continue;
      const double d = item->global_position().distance_squared_to(p.global_position());
      if (d < best_d) {
        best_d = d;
        best = item->global_position();
      }
    }
    return best;
  }

  void answer_choice(const PowerUpMenu& menu) {
    const bool any_held = std::find(held_.begin(), held_.end(), true) != held_.end();
    // Every key up first (the attack that walked onto the chest too), and the guard waited out.
    if (any_held || menu.time_since_started_showing < PowerUpMenu::PRESS_GUARD_TIME + 0.05) {
      steer({}, false);
      return;
    }
    size_t target = 0;
    for (const std::string& want : settings.preferred_power_ups) {
      const auto& o = menu.showing_power_ups;
      if (auto it = std::find(o.begin(), o.end(), want); it != o.end()) {
        target = static_cast<size_t>(it - o.begin());
        break;
      }
    }
    // A held key moves the selection once: right is tapped, down one frame and up the next, until
    // the selection (which wraps) comes round to the wanted slot.
    if (menu.current_selected_powerup.get() != menu.choice_buttons[target].get())
      steer(get_tree()->frame_count % 2 == 0 ? td::Vec2{1.0, 0.0} : td::Vec2{}, false);
    else steer({}, true);
  }

  static bool in_sight(const td::SceneTree& tree, const PlayerCharacter& p, const Enemy& e) {
    if (!tree.physics) return true;
    td::ExcludeList ex;
    ex.push_back(&p);
    ex.push_back(&e);
    return !tree.physics->intersect_ray(p.global_position(), e.global_position(), ex, layers::WALL).has_value();
  }

  void steer(td::Vec2 dir, bool fire) { steer_with(dir, 1.0, fire); }

  void steer_with(td::Vec2 dir, double strength, bool fire) {
    if (settings.keys_only) {
      steer_by_keys(dir, fire);
      return;
    }
    td::Input& in = get_tree()->input;
    auto axis = [&](const char* neg, const char* pos, double v) {
      v *= strength;
      if (v > 1e-6) {
        in.action_press(pos, std::min(1.0, v));
        in.action_release(neg);
      } else if (v < -1e-6) {
        in.action_press(neg, std::min(1.0, -v));
        in.action_release(pos);
      } else {
        in.action_release(neg);
        in.action_release(pos);
      }
    };
    axis("ui_left", "ui_right", dir.x);
    axis("ui_up", "ui_down", dir.y);
    if (fire) in.action_press("attack");
    else in.action_release("attack");
  }

  // A direction component counts as a key held when it is past the middle between the eight
  // compass directions (sin 22.5 degrees).
  static constexpr double KEY_THRESHOLD = 0.38;
  std::array<bool, 6> held_{};
  bool special_ = false;  // the special key wanted down this frame

  void steer_by_keys(td::Vec2 dir, bool fire) {
    static constexpr std::array<const char*, 6> ACTIONS{"ui_left", "ui_right", "ui_up", "ui_down", "attack", "special"};
    const std::array<bool, 6> want{dir.x < -KEY_THRESHOLD, dir.x > KEY_THRESHOLD, dir.y < -KEY_THRESHOLD,
                                   dir.y > KEY_THRESHOLD, fire, special_};
    td::SceneTree* tree = get_tree();
    for (size_t i = 0; i < ACTIONS.size(); ++i) {
      if (want[i] == held_[i]) continue;
      held_[i] = want[i];
      if (want[i]) tree->input.action_press(ACTIONS[i]);
      else tree->input.action_release(ACTIONS[i]);
      // Pushed during this frame's update, the event acts on the next frame's.
      key_presses.push_back({tree->frame_count + 1, ACTIONS[i], want[i]});
    }
  }

  // The direction toward the next cell of a shortest 4-way path over the floor cells.
  static td::Vec2 path_direction(const MapGenerator& map, td::Vec2 from, td::Vec2 to) {
    auto cell_of = [](td::Vec2 p) { return td::Vec2i{static_cast<int>(std::floor(p.x / 64.0)), static_cast<int>(std::floor(p.y / 64.0))}; };
    const td::Vec2i start = cell_of(from), goal = cell_of(to);
    constexpr int N = MapGenerator::GRID_SIZE;
    auto walkable = [&](td::Vec2i c) { return MapGenerator::is_inside_grid(c) && map.cell(c) == MapGenerator::FLOOR; };
    if (start == goal || !walkable(start) || !walkable(goal)) return (to - from).normalized();
    std::array<int, N * N> prev;
    prev.fill(-1);
    auto idx = [](td::Vec2i c) { return c.x * N + c.y; };
    std::deque<td::Vec2i> queue{goal};
    prev[static_cast<size_t>(idx(goal))] = idx(goal);
    const td::Vec2i steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
      const td::Vec2i c = queue.front();
      queue.pop_front();
      if (c == start) break;
      for (td::Vec2i s : steps) {
        const td::Vec2i n{c.x + s.x, c.y + s.y};
        if (!walkable(n) || prev[static_cast<size_t>(idx(n))] >= 0) continue;
        prev[static_cast<size_t>(idx(n))] = idx(c);
        queue.push_back(n);
      }
    }
    const int next = prev[static_cast<size_t>(idx(start))];
    if (next < 0) return (to - from).normalized();
    const td::Vec2i nc{next / N, next % N};
    const td::Vec2 target = next == idx(goal) ? to : MapGenerator::cell_center(nc);
    return (target - from).normalized();
  }
};

}  // namespace game::autopilot
