/*
 * Runs the soul as a loop of named states: wander, fading_out, fading_in, laughing and back to
 * wander. Timers end wander and laughing, while the two fades end when their clips do, through the
 * animation callback. awake_step drives it, shedding bubbles and stepping the state before it
 * applies the drift, so a state steers by writing direction or position. The clones list ties the
 * soul to its clones: wander counts down to the next split only while it is empty, and laughing
 * refills it.
 */
#include "game/enemies/bosses/disembodied_soul.hpp"

#include <memory>
#include <vector>

#include "game/data/boss_kinds.hpp"
#include "engine/audio_stream_player.hpp"
#include "engine/scene_tree.hpp"
#include "engine/sprite.hpp"
#include "game/enemies/bosses/boss_states.hpp"
#include "game/enemies/bosses/disembodied_soul_clone.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/map/map_generator.hpp"
#include "game/player/player_character.hpp"

namespace game {

namespace {

// The names must match the strings assigned to current_state exactly; run_state calls nothing and
// returns false for a name it does not find.
constexpr BossState<DisembodiedSoul> STATES[] = {
    {"wander", &DisembodiedSoul::wander},
    {"fading_out", &DisembodiedSoul::fading_out},
    {"fading_in", &DisembodiedSoul::fading_in},
    {"laughing", &DisembodiedSoul::laughing},
};

constexpr double FIRST_AIM_MIN = 2.0, FIRST_AIM_MAX = 3.0;
constexpr double BUBBLE_EVERY_MIN = 1.2, BUBBLE_EVERY_MAX = 1.7;

}  // namespace

DisembodiedSoul::DisembodiedSoul() : Boss(boss_kinds::DISEMBODIED_SOUL) {
  update_rate = UpdateRate::EveryFrame;
  idle_clip = "Standard";
}

DisembodiedSoul::~DisembodiedSoul() = default;

bool DisembodiedSoul::call_state(std::string_view state, double dt) { return run_state(STATES, *this, state, dt); }

void DisembodiedSoul::start_up() {
  Boss::start_up();
  fade_sound = get_node_as<td::AudioStreamPlayer>("FadeSound");
  if (const PlayerCharacter* p = player.get()) desired_direction = (p->global_position() - global_position()).normalized();
  if (td::SceneTree* tree = get_tree()) timer_to_update_desired_direction = tree->rng.randf_range(FIRST_AIM_MIN, FIRST_AIM_MAX);
}

void DisembodiedSoul::awake_step(double dt) {
  // A clone freed without dying (a level torn down under it) leaves only a dead handle.
  std::erase_if(clones, [](const td::Ref<DisembodiedSoulClone>& c) { return c.get() == nullptr; });
  // Bubbles keep coming in every state, faded out too.
  time_to_spawn_next_bubble -= dt;
  if (time_to_spawn_next_bubble <= 0.0) {
    if (td::SceneTree* tree = get_tree()) time_to_spawn_next_bubble = tree->rng.randf_range(BUBBLE_EVERY_MIN, BUBBLE_EVERY_MAX);
    shed_bubble(*this, bubble_scene, position);
  }
  // The state runs before the drift, so a direction it zeroes stops the soul in this same step.
  step_current_state(dt);
  position += direction * walk_speed * dt;
  // A soul at rest (x = 0) is flipped just like one moving left.
  if (td::Sprite* b = body.get()) b->flip_h = !(direction.x > 0.0);
}

void DisembodiedSoul::wander(double dt) {
  timer_to_update_desired_direction = steer_after_player(*this, player.get(), global_position(),
                                                         timer_to_update_desired_direction, dt, desired_direction, direction);
  play("Standard");
  // The countdown holds still while a clone lives and goes on from where it stopped. It is
  // re-armed on leaving, so the first split comes after 5 s without clones and later ones after 8
  // s.
  if (!clones.empty()) return;
  timer_to_stop_wandering_after_all_clones_died -= dt;
  if (timer_to_stop_wandering_after_all_clones_died <= 0.0) {
    timer_to_stop_wandering_after_all_clones_died = LATER_SPLITS_AFTER;
    current_state = "fading_out";
  }
}

void DisembodiedSoul::fading_out(double /*dt*/) {
  play("FadeOut");
  direction = {};
}

void DisembodiedSoul::fading_in(double /*dt*/) {
  play("FadeIn");
  const MapGenerator* mg = map_generator();
  const int half = mg ? mg->grid_size / 2 : MapGenerator::GRID_SIZE / 2;
  const int tile = mg ? mg->tile_size : 64;
  // The middle of the centre tile, in pixels: a grid of 15 with tiles of 64 gives 7 * 64 + 32 =
  // 480 on both axes. Written again each step, which holds the soul there.
  position = td::Vec2{static_cast<double>(half * tile + tile / 2), static_cast<double>(half * tile + tile / 2)};
}

void DisembodiedSoul::laughing(double dt) {
  play("Laughter");
  // wander leaves only with an empty list, so the first laughing step makes the split.
  if (clones.empty()) spawn_clones();
  timer_to_stop_laughing -= dt;
  if (timer_to_stop_laughing <= 0.0) {
    timer_to_stop_laughing = LAUGH_TIME;
    current_state = "wander";
  }
}

void DisembodiedSoul::spawn_clones() {
  td::SceneTree* tree = get_tree();
  td::Node* parent = get_parent();
  if (!tree || !parent) return;
  const td::Vec2 sides[4] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, -1.0}, {0.0, 1.0}};
  for (const td::Vec2& side : sides) {
    std::unique_ptr<DisembodiedSoulClone> clone = tree->scenes.instance_as<DisembodiedSoulClone>(clone_scene);
    if (!clone) return;
    clone->position = position + side * CLONE_OFFSET;
    // Set before add_child, so each clone enters the tree already knowing its way out and its
    // soul. The handle in clones is likewise taken before ownership moves to the parent.
    clone->desired_direction = side;
    clone->original_boss = td::Ref<DisembodiedSoul>(this);
    clones.emplace_back(clone.get());
    parent->add_child(std::move(clone));
  }
}

void DisembodiedSoul::play_fade_sound() {
  if (td::AudioStreamPlayer* s = fade_sound.get()) s->play();
}

void DisembodiedSoul::_on_AnimationPlayer_animation_finished(const std::string& clip) {
  // The state is checked with the clip, so a clip that ends after the state has changed moves
  // nothing on.
  if (clip == "FadeOut" && current_state == "fading_out") {
    current_state = "fading_in";
  } else if (clip == "FadeIn" && current_state == "fading_in") {
    current_state = "laughing";
    if (AudioManager* am = audio_manager()) am->play_ghost_laught();
  }
}

}  // namespace game
