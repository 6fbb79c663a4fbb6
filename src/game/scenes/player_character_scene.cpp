/*
 * Assembles the player character: shadow, body, ice block, special effect, countdowns and power-up
 * menu. One Body sprite serves the whole roster as well as the death, plane and submarine
 * pictures, so a clip that needs a certain sheet puts it on Body in an event at time 0. The clips
 * for all roster characters are made up front, and the character's name selects among them later.
 */
#include "game/scenes/player_character_scene.hpp"

#include <string>
#include <vector>

#include "engine/animation_player.hpp"
#include "engine/scene_library.hpp"
#include "engine/sprite.hpp"
#include "engine/timer.hpp"
#include "game/data/clip_frames.hpp"
#include "game/data/roster.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_tuning.hpp"
#include "game/player/power_up_menu.hpp"
#include "game/scenes/power_up_menu_scene.hpp"
#include "game/scenes/scene_parts.hpp"

namespace game {

namespace tune = player_tuning;
namespace look = clip_frames;
using scene_parts::add_clips;
using scene_parts::add_sprite;

namespace {

// The row's clip (named `name`), which puts `sheet` on Body when it starts.
td::AnimationClip& body_clip(td::AnimationPlayer& ap, td::Ref<td::Sprite> body, std::string name, ClipFrames row,
                             std::string sheet, int hframes, int vframes) {
  // row is a by-value copy, so renaming it leaves the shared clip table as it was.
  row.clip = name;
  td::AnimationClip& c = scene_parts::add_clip(ap, row);
  // Sheets differ in their grid, so columns and rows are set along with the texture. Otherwise a
  // clip played after the plane's would cut its sheet with the plane's grid.
  c.call(0.0, [body, sheet, hframes, vframes] {
    if (td::Sprite* b = body.get()) {
      // Sets the texture only when the path differs or no texture is held yet (a negative handle),
      // so replaying a clip does not set it again.
      if (b->texture_path != sheet || b->texture < 0) b->set_texture(sheet);
      b->hframes = hframes;
      b->vframes = vframes;
    }
  });
  return c;
}

// For pictures that do not depend on the character: the clip keeps its row's name and the sheet
// brings its own grid.
td::AnimationClip& body_clip(td::AnimationPlayer& ap, td::Ref<td::Sprite> body, const ClipFrames& row,
                             const SheetLook& sheet) {
  return body_clip(ap, body, std::string(row.clip), row, std::string(sheet.texture), sheet.hframes, sheet.vframes);
}

// Clip names are the character's name followed by the row's, so Fish with a row called Walk gives
// "FishWalk". Code that plays them must join the two in the same way.
void build_body_clips(td::AnimationPlayer& ap, td::Ref<td::Sprite> body, td::Ref<PlayerCharacter> player) {
  for (const RosterEntry& e : ROSTER) {
    const std::string n(e.char_name);
    const std::string sheet = character_sheet_path(n);
    for (const ClipFrames& row : look::CHARACTER_CLIPS)
      body_clip(ap, body, n + std::string(row.clip), row, sheet, look::CHARACTER_SHEET_COLUMNS,
                look::CHARACTER_SHEET_ROWS);
  }
  // The frozen pose: the character's first idle frame, held while the ice lasts.
  td::AnimationClip& stand = ap.add_clip("Stand", 0.1, false);
  // One clip serves all characters, because the name is read when the clip starts and not while it
  // is built.
  stand.call(0.0, [body, player] {
    td::Sprite* b = body.get();
    const PlayerCharacter* p = player.get();
    if (!b || !p) return;
    const std::string sheet = character_sheet_path(p->character_name);
    if (b->texture_path != sheet || b->texture < 0) b->set_texture(sheet);
    b->hframes = look::CHARACTER_SHEET_COLUMNS;
    b->vframes = look::CHARACTER_SHEET_ROWS;
  });
  // Relies on the idle row being first in CHARACTER_CLIPS; reordering that table would change the
  // frozen pose.
  stand.frames("", {{0.0, look::CHARACTER_CLIPS[0].first}});

  td::AnimationClip& death = body_clip(ap, body, look::DEATH_CLIP, look::DEATH_SHEET);
  // Ends the clip one step after the pause event, so the event falls inside it. A pause at 1.2 s
  // with steps of 0.1 s gives a length of 1.3 s.
  death.length = look::DEATH_PAUSE_AT + look::DEATH_CLIP.step;
  death.call(look::DEATH_PAUSE_AT, [player] {
    if (PlayerCharacter* p = player.get()) p->pause_game_after_death();
  });
  body_clip(ap, body, look::PLANE_CLIP, look::PLANE_SHEET);
  body_clip(ap, body, look::SUBMARINE_CLIP, look::SUBMARINE_SHEET);
}

std::unique_ptr<td::Timer> one_shot(const char* name) { return std::make_unique<td::Timer>(name, 1.0, true, false); }

}  // namespace

std::string character_sheet_path(std::string_view character_name) {
  std::string n(character_name);
  // The name is used for both folder and file, so a new character's art has to follow that
  // pattern.
  return "Sprites/Character/" + n + "/" + n + ".png";
}

std::unique_ptr<PlayerCharacter> make_player_character() {
  auto player = std::make_unique<PlayerCharacter>();
  td::Ref<PlayerCharacter> self(player.get());

  auto* shadow = player->make_child<td::Sprite>("Shadow", tune::SHADOW_PICTURE);
  shadow->position = tune::SHADOW_POSITION;
  shadow->modulate.a = tune::SHADOW_ALPHA;

  // Starts with a grid but no texture; the first clip played supplies it.
  auto* body = player->make_child<td::Sprite>("Body");
  body->offset = look::CHARACTER_OFFSET;
  body->hframes = look::CHARACTER_SHEET_COLUMNS;
  body->vframes = look::CHARACTER_SHEET_ROWS;
  auto* body_clips = body->make_child<td::AnimationPlayer>("PlayerAnimationPlayer");
  build_body_clips(*body_clips, td::Ref<td::Sprite>(body), self);

  // Added after Body, so the ice is drawn over the character.
  td::Sprite* ice = add_sprite(*player, "IceStone", look::ICE_STONE_SHEET);
  ice->modulate.a = tune::ICE_ALPHA;
  add_clips(*ice->make_child<td::AnimationPlayer>("AnimationPlayer"), look::ICE_CLIPS);

  td::Sprite* fx = add_sprite(*player, "SpecialMoveVisualEffect", look::EFFECT_SHEET);
  add_clips(*fx->make_child<td::AnimationPlayer>("AnimationPlayer"), look::EFFECT_CLIPS);

  // No pointer to these countdowns is kept here, so their node names are what other code can find
  // them by.
  player->add(one_shot("FireCooldownTimer"));
  player->add(one_shot("InvulnerableTimer"));
  player->add(one_shot("ImmovableTimer"));
  player->add(one_shot("ColorSpriteTimer"));
  // Every player carries its power-up menu, so a continued run can replay its power-ups through it
  // as the player enters the world.
  player->add(make_power_up_menu());
  return player;
}

}  // namespace game
