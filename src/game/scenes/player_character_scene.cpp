#include "game/scenes/player_character_scene.hpp"

#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/roster.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_tuning.hpp"
#include "game/player/power_up_menu.hpp"
#include "game/scenes/power_up_menu_scene.hpp"

namespace game {

namespace tune = player_tuning;

namespace {

std::vector<int> run(int first, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

// A clip that puts `sheet` on Body when it starts, then steps through `frames`.
void body_clip(td::AnimationPlayer& ap, td::Ref<td::Sprite> body, const std::string& name, std::string sheet,
               int hframes, int vframes, double step, const std::vector<int>& frames, bool loop) {
  td::AnimationClip& c = ap.add_clip(name, step * static_cast<double>(frames.size()), loop);
  c.call(0.0, [body, sheet, hframes, vframes] {
    if (td::Sprite* b = body.get()) {
      if (b->texture_path != sheet || b->texture < 0) b->set_texture(sheet);
      b->hframes = hframes;
      b->vframes = vframes;
    }
  });
  c.frame_sequence("", step, frames);
}

void build_body_clips(td::AnimationPlayer& ap, td::Ref<td::Sprite> body, td::Ref<PlayerCharacter> player) {
  for (const RosterEntry& e : ROSTER) {
    const std::string n(e.char_name);
    const std::string sheet = character_sheet_path(n);
    const int h = tune::SHEET_COLUMNS, v = tune::SHEET_ROWS;
    body_clip(ap, body, n + "Stand", sheet, h, v, tune::IDLE_STEP, run(tune::IDLE_FIRST, tune::IDLE_COUNT), true);
    body_clip(ap, body, n + "Walk", sheet, h, v, tune::WALK_STEP, run(tune::WALK_FIRST, tune::WALK_COUNT), true);
    body_clip(ap, body, n + "StandAttack", sheet, h, v, tune::STAND_ATTACK_STEP,
              run(tune::STAND_ATTACK_FIRST, tune::STAND_ATTACK_COUNT), true);
    body_clip(ap, body, n + "WalkAttack", sheet, h, v, tune::WALK_STEP,
              run(tune::WALK_ATTACK_FIRST, tune::WALK_ATTACK_COUNT), true);
  }
  // The frozen pose: the character's first idle frame, held while the ice lasts.
  td::AnimationClip& stand = ap.add_clip("Stand", 0.1, false);
  stand.call(0.0, [body, player] {
    td::Sprite* b = body.get();
    const PlayerCharacter* p = player.get();
    if (!b || !p) return;
    const std::string sheet = character_sheet_path(p->character_name);
    if (b->texture_path != sheet || b->texture < 0) b->set_texture(sheet);
    b->hframes = tune::SHEET_COLUMNS;
    b->vframes = tune::SHEET_ROWS;
  });
  stand.frames("", {{0.0, tune::IDLE_FIRST}});

  body_clip(ap, body, "Death", tune::DEATH_SHEET, tune::DEATH_FRAMES, 1, tune::DEATH_STEP,
            run(0, tune::DEATH_FRAMES), false);
  ap.clips["Death"].length = tune::DEATH_PAUSE_AT + tune::DEATH_STEP;
  ap.clips["Death"].call(tune::DEATH_PAUSE_AT, [player] {
    if (PlayerCharacter* p = player.get()) p->pause_game_after_death();
  });
  body_clip(ap, body, "Plane", tune::PLANE_SHEET, tune::PLANE_FRAMES, 1, tune::PLANE_STEP, run(0, tune::PLANE_FRAMES),
            true);
  body_clip(ap, body, "Submarine", tune::SUBMARINE_SHEET, tune::SUBMARINE_FRAMES, 1, tune::SUBMARINE_STEP,
            run(0, tune::SUBMARINE_FRAMES), true);
}

void build_ice_clips(td::AnimationPlayer& ap) {
  ap.add_clip("NotFrozen", tune::ICE_STEP, false).frames("", {{0.0, 0}});
  ap.add_clip("Frozen", tune::ICE_STEP * 4, false).frame_sequence("", tune::ICE_STEP, {1, 2, 3, 4});
  ap.add_clip("Break", tune::ICE_STEP * 5, false).frame_sequence("", tune::ICE_STEP, {5, 6, 7, 8, 0});
}

void build_effect_clips(td::AnimationPlayer& ap) {
  ap.add_clip("standard", 0.1, true).frames("", {{0.0, 0}});
  ap.add_clip("special", tune::SPECIAL_STEP * 7, false).frame_sequence("", tune::SPECIAL_STEP, {1, 2, 3, 4, 5, 6, 0});
  ap.add_clip("revive", tune::REVIVE_STEP * 9, false)
      .frame_sequence("", tune::REVIVE_STEP, {7, 8, 9, 10, 11, 12, 13, 14, 0});
}

std::unique_ptr<td::Timer> one_shot(const char* name) { return std::make_unique<td::Timer>(name, 1.0, true, false); }

}  // namespace

std::string character_sheet_path(std::string_view character_name) {
  std::string n(character_name);
  return "Sprites/Character/" + n + "/" + n + ".png";
}

std::unique_ptr<PlayerCharacter> make_player_character() {
  auto player = std::make_unique<PlayerCharacter>();
  td::Ref<PlayerCharacter> self(player.get());

  auto* shadow = player->make_child<td::Sprite>("Shadow", tune::SHADOW_PICTURE);
  shadow->position = tune::SHADOW_POSITION;
  shadow->modulate.a = tune::SHADOW_ALPHA;

  auto* body = player->make_child<td::Sprite>("Body");
  body->offset = tune::BODY_SPRITE_OFFSET;
  body->hframes = tune::SHEET_COLUMNS;
  body->vframes = tune::SHEET_ROWS;
  auto* body_clips = body->make_child<td::AnimationPlayer>("PlayerAnimationPlayer");
  build_body_clips(*body_clips, td::Ref<td::Sprite>(body), self);

  auto* ice = player->make_child<td::Sprite>("IceStone", tune::ICE_STONE_SHEET);
  ice->offset = tune::BODY_SPRITE_OFFSET;
  ice->hframes = tune::ICE_FRAMES;
  ice->modulate.a = tune::ICE_ALPHA;
  build_ice_clips(*ice->make_child<td::AnimationPlayer>("AnimationPlayer"));

  auto* fx = player->make_child<td::Sprite>("SpecialMoveVisualEffect", tune::EFFECT_SHEET);
  fx->offset = tune::BODY_SPRITE_OFFSET;
  fx->hframes = tune::EFFECT_FRAMES;
  build_effect_clips(*fx->make_child<td::AnimationPlayer>("AnimationPlayer"));

  player->add(one_shot("FireCooldownTimer"));
  player->add(one_shot("InvulnerableTimer"));
  player->add(one_shot("ImmovableTimer"));
  player->add(one_shot("ColorSpriteTimer"));
  // Every player carries its power-up menu, so a continued run can replay its power-ups through it
  // as the player enters the world.
  player->add(make_power_up_menu());
  return player;
}

void register_player_character_scene(td::SceneLibrary& library) {
  library.add(PLAYER_CHARACTER_SCENE, [] { return std::unique_ptr<td::Node>(make_player_character()); });
}

}  // namespace game
