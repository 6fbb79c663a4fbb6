// The camera's list of enemies on screen and the aim questions it answers from it.
#include <algorithm>

#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"
#include "game/enemies/enemy.hpp"
#include "game/globals/globals.hpp"
#include "game/map/map_generator.hpp"
#include "game/camera/player_camera.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {

// Added to an enemy's fire cooldown when it comes into clear view: the player gets a moment to
// react before the first shot.
constexpr double COOLDOWN_ON_COMING_INTO_VIEW = 0.5;

bool is_living(const Enemy* e) { return e && !e->has_died && !e->is_queued_for_deletion(); }

}  // namespace

void PlayerCamera::_on_OnScreenArea_body_entered(td::Node* body) {
  auto* e = dynamic_cast<Enemy*>(body);
  if (!e) return;
  td::Ref<Enemy> ref(e);
  if (std::find(on_screen_enemies.begin(), on_screen_enemies.end(), ref) == on_screen_enemies.end())
    on_screen_enemies.push_back(ref);
}

void PlayerCamera::_on_OnScreenArea_body_exited(td::Node* body) {
  auto* e = dynamic_cast<Enemy*>(body);
  if (!e) return;
  td::Ref<Enemy> ref(e);
  auto it = std::find(on_screen_enemies.begin(), on_screen_enemies.end(), ref);
  if (it == on_screen_enemies.end()) return;
  e->is_seeing_player = false;
  on_screen_enemies.erase(it);
}

bool PlayerCamera::has_clear_path_to(const Enemy& enemy) const {
  const PlayerCharacter* p = player.get();
  const td::SceneTree* tree = get_tree();
  if (!p || !tree || !tree->physics) return false;
  const td::ExcludeList exclude{p, &enemy};
  return !tree->physics->intersect_ray(p->global_position(), enemy.global_position(), exclude).has_value();
}

Enemy* PlayerCamera::get_closest_enemy_with_a_clear_path_to_it() {
  // Freed enemies leave their handles behind; they are dropped here rather than on every exit.
  std::erase_if(on_screen_enemies, [](const td::Ref<Enemy>& r) { return r.get() == nullptr; });
  const td::Vec2 from = global_position();
  Enemy* best = nullptr;
  double best_d = 0.0;
  for (const td::Ref<Enemy>& r : on_screen_enemies) {
    Enemy* e = r.get();
    if (!is_living(e)) continue;  // dying this frame: nothing left to aim at
    if (!has_clear_path_to(*e)) {
      e->is_seeing_player = false;
      continue;
    }
    if (!e->is_seeing_player) e->current_fire_cooldown += COOLDOWN_ON_COMING_INTO_VIEW;
    e->is_seeing_player = true;
    const double d = from.distance_squared_to(e->global_position());
    if (!best || d < best_d) {
      best = e;
      best_d = d;
    }
  }
  return best;
}

Enemy* PlayerCamera::get_farthest_enemy_with_a_clear_path_to_it() const {
  const PlayerCharacter* p = player.get();
  if (!p) return nullptr;
  const td::Vec2 from = p->global_position();
  Enemy* best = nullptr;
  double best_d = 0.0;
  for (const td::Ref<Enemy>& r : on_screen_enemies) {
    Enemy* e = r.get();
    if (!is_living(e) || !has_clear_path_to(*e)) continue;
    const double d = from.distance_squared_to(e->global_position());
    if (!best || d > best_d) {
      best = e;
      best_d = d;
    }
  }
  return best;
}

Enemy* PlayerCamera::get_closest_enemy() const {
  const MapGenerator* map = globals(*this).map_generator;
  if (!map) return nullptr;
  const td::Vec2 from = global_position();
  Enemy* best = nullptr;
  double best_d = 0.0;
  for (const td::Ref<td::Node>& r : map->enemy_references) {
    auto* e = dynamic_cast<Enemy*>(r.get());
    if (!is_living(e)) continue;
    const double d = from.distance_squared_to(e->global_position());
    if (!best || d < best_d) {
      best = e;
      best_d = d;
    }
  }
  return best;
}

}  // namespace game
