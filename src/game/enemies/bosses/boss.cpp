/*
 * Carries a boss from sleep to death. Either engine update feeds boss_update, which counts the
 * time in sight, wakes the boss once, then runs the named state, the death check and the follow-up
 * work in that order. Death frees the kept hazards, passes the unlock condition on and takes one
 * of three routines; a hand-over builds the next part and lists it with the map generator, whose
 * intro text that part shows when it wakes. Placement near the player and the hover glide are
 * helpers for the derived bosses.
 */
#include "game/enemies/bosses/boss.hpp"

#include <memory>

#include "engine/animation_player.hpp"
#include "engine/area.hpp"
#include "engine/physics_world.hpp"
#include "engine/scene_tree.hpp"
#include "engine/tile_map.hpp"
#include "game/data/collision_layers.hpp"
#include "game/camera/player_camera.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/globals.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {
// The scrolling bosses hover in the right part of the screen, clear of the player's half.
constexpr double HOVER_X_MIN = 160.0, HOVER_X_MAX = 280.0;
constexpr double HOVER_Y_MIN = -100.0, HOVER_Y_MAX = 100.0;

// Where a body of `shape` can stand near `spot`: the spot itself unless it overlaps a tile
// layer's walls, else the centre of that layer's nearest floor cell with room for the body. A
// part that glides through walls may die over one; what it hands over must not start inside the
// rock, where no sight ray reaches it and it cannot move out.
td::Vec2 clear_of_walls(const td::PhysicsWorld& world, const td::Shape2D& shape, td::Vec2 spot) {
  const td::TileMap* tiles = nullptr;
  // Overlapping walls that are not tile maps are passed over, so they alone leave the spot
  // unchanged.
  for (td::Node* n : world.intersect_shape(shape, spot, layers::WALL))
    if ((tiles = dynamic_cast<const td::TileMap*>(n))) break;
  if (!tiles) return spot;
  td::Vec2 best = spot;
  double best_d = -1.0;
  for (int y = 0; y < tiles->height(); ++y)
    for (int x = 0; x < tiles->width(); ++x) {
      if (tiles->get_cell(x, y) < 0 || tiles->is_solid(x, y)) continue;  // no floor painted there
      const td::Vec2 c = tiles->to_global(tiles->cell_center({x, y}));
      const double d = c.distance_squared_to(spot);
      // The distance test comes first, so the physics query runs just for a cell that could win.
      if (best_d >= 0.0 && d >= best_d) continue;
      if (!world.intersect_shape(shape, c, layers::WALL, true, false, {}, 1).empty()) continue;
      best = c;
      best_d = d;
    }
  // Still the original spot when no floor cell has room.
  return best;
}
}  // namespace

Boss::Boss(std::string name) : Enemy(std::move(name)) { is_boss = true; }
Boss::Boss(const BossKind& kind) : Boss(std::string(kind.name)) {
  boss_name = kind.boss_name;
  unlock_condition = kind.unlock_condition;
  current_state = kind.first_state;
  intro_sprite = kind.intro_sprite;
  max_health = current_health = kind.max_health;
}
Boss::~Boss() = default;

void Boss::start_up() {
  if (td::AnimationPlayer* ap = animation_player.get()) {
    ap->animation_finished.connect(this, [this](const std::string& clip) {
      // A clip that ends after death must not reach the state logic.
      if (!has_died) _on_AnimationPlayer_animation_finished(clip);
    });
  }
  play(idle_clip);
}

void Boss::play(std::string_view clip) {
  if (td::AnimationPlayer* ap = animation_player.get()) ap->play(clip);
}

void Boss::_on_AnimationPlayer_animation_finished(const std::string& /*clip*/) {}

void Boss::deactivate_collider() {
  disabled = true;
  if (td::Area2D* hb = touch_hitbox.get()) hb->disabled = true;
}

void Boss::activate_collider() {
  disabled = false;
  if (td::Area2D* hb = touch_hitbox.get()) hb->disabled = false;
}

PlayerCamera* Boss::camera() const {
  const PlayerCharacter* p = player.get();
  return p ? dynamic_cast<PlayerCamera*>(p->player_camera.get()) : nullptr;
}

void Boss::_physics_process(double dt) {
  // Both engine callbacks arrive; update_rate lets one through, so the timers don't count the same
  // time twice.
  if (update_rate == UpdateRate::FixedRate) boss_update(dt);
}

void Boss::_process(double dt) {
  if (update_rate == UpdateRate::EveryFrame) boss_update(dt);
}

void Boss::boss_update(double dt) {
  if (has_died) return;
  if (!is_active) {
    sleep_step(dt);
    // Only time in sight counts, and it is never given back: separate sightings add up.
    if (is_seeing_player) timer_to_become_active -= dt;
    // Once the time is used up, the first state step runs in this same update. Until then the
    // death check isn't reached.
    if (timer_to_become_active > 0.0) return;
    wake_up();
  }
  awake_step(dt);
  if (death_check()) return;
  after_death_check(dt);
}

void Boss::wake_up() {
  is_active = true;
  if (PlayerCamera* cam = camera()) {
    const MapGenerator* mg = map_generator();
    // The spawner's text, not boss_name: the hand-over changes it for the next part.
    cam->play_boss_intro_animation(mg ? mg->boss_intro_text : boss_name, intro_sprite);
    cam->set_boss_to_boss_health_bar(this, 1);
  }
  on_woken();
}

void Boss::step_current_state(double dt) {
  if (call_state(current_state, dt)) return;
  // Only the latest unknown name is remembered: a state stuck on one name prints one line, but a
  // change to another prints again.
  if (reported_unknown_state_ == current_state) return;
  reported_unknown_state_ = current_state;
  if (td::SceneTree* t = get_tree()) t->console.printerr(name + " não tem o estado " + current_state);
}

void Boss::run_death_routine() {
  free_kept_hazards();
  hand_over_unlock_condition();
  // A hand-over isn't a win yet; the part that ends the fight writes its name here.
  if (death_routine != DeathRoutine::HandOver)
    if (MapGenerator* mg = globals(*this).map_generator) mg->last_boss_beaten = boss_name;
  switch (death_routine) {
    case DeathRoutine::BossDeath: boss_death(); break;
    case DeathRoutine::ScrollingBossDeath: scrolling_boss_death(); break;
    case DeathRoutine::HandOver: hand_over_to_next_part(); break;
  }
}

void Boss::hand_over_unlock_condition() {
  if (unlock_condition.empty()) return;
  PlayerCharacter* p = player.get();
  if (!p) return;
  const GameSaver* saver = globals(*this).game_saver;
  // Without a saver the condition is handed over all the same.
  if (saver && saver->check_if_already_fulfilled_condition(unlock_condition)) return;
  p->unlockable_character_condition = unlock_condition;
}

void Boss::hand_over_to_next_part() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (tree && parent && !next_boss_part.empty()) {
    std::unique_ptr<Boss> part = tree->scenes.instance_as<Boss>(next_boss_part);
    if (part) {
      part->position = position;
      // The part isn't in the tree yet, so the search starts from this boss's global position. The
      // correction is a difference, added to the local position: from (100, 40) to a free cell at
      // (112, 40) moves it by (12, 0).
      if (tree->physics) part->position += clear_of_walls(*tree->physics, part->shape, global_position()) - global_position();
      if (MapGenerator* mg = map_generator()) {
        // Listed before the move below, which leaves part empty.
        mg->enemy_references.emplace_back(part.get());
        mg->boss_intro_text = part->boss_name;
      }
      parent->add_child_deferred(std::move(part));
    } else {
      tree->console.printerr(name + " não conseguiu criar sua próxima parte: " + next_boss_part);
    }
  }
  // Reached even when no next part could be made, so the dead part doesn't linger.
  queue_free();
}

td::Vec2 Boss::place_near_player(double min_distance, double max_distance, std::string_view error_line) {
  td::SceneTree* tree = get_tree();
  const PlayerCharacter* p = player.get();
  if (!tree || !p) return position;
  const td::Vec2 around = p->global_position();
  for (int attempt = 0; attempt < PLACE_TRIES; ++attempt) {
    // One draw per statement: the order of the draws is part of the level's seed.
    double x = tree->rng.randf_range(min_distance, max_distance);
    double y = tree->rng.randf_range(min_distance, max_distance);
    // The signs are drawn apart from the sizes, so with 50 and 120 both axes stay at least 50
    // away: 80 and 60 may become (-80, 60). A blocked try uses up four draws.
    if (tree->rng.randf() < 0.5) x = -x;
    if (tree->rng.randf() < 0.5) y = -y;
    const td::Vec2 spot = around + td::Vec2{x, y};
    if (!tree->physics) return spot;
    const bool across = tree->physics->intersect_ray(spot + td::Vec2{PROBE_HALF_LENGTH, 0.0},
                                                     spot - td::Vec2{PROBE_HALF_LENGTH, 0.0}).has_value();
    // A hit on the level probe settles it; the upright one is cast only when needed.
    if (across) continue;
    const bool down = tree->physics->intersect_ray(spot - td::Vec2{0.0, PROBE_HALF_LENGTH},
                                                   spot + td::Vec2{0.0, PROBE_HALF_LENGTH}).has_value();
    if (!down) return spot;
  }
  tree->console.printerr(std::string(error_line));
  return position;
}

td::Vec2 Boss::pick_hover_destination() {
  td::SceneTree* tree = get_tree();
  if (!tree) return position;
  const double x = tree->rng.randf_range(HOVER_X_MIN, HOVER_X_MAX);
  const double y = tree->rng.randf_range(HOVER_Y_MIN, HOVER_Y_MAX);
  return {x, y};
}

bool Boss::hover_toward(td::Vec2 destination, double k, double dt) {
  position = td::approach(position, destination, k * dt);
  // The glide slows as it nears: k = 2 at dt = 0.016 covers 3.2% of what is left. Exact arrival
  // would hardly come, so being close is enough.
  return position.distance_to(destination) < HOVER_ARRIVED;
}

}  // namespace game
