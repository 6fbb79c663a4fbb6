#pragma once
// The game-wide player of the music and of the shared sound cues. One child sound player per
// sound: a player restarts its sound when asked again, so a cue never overlaps itself while
// different cues overlap freely. It runs during pause, so menus, dialogues and fades keep their
// music and their cues.
#include <array>
#include <string_view>

#include "engine/audio_stream_player.hpp"
#include "engine/handle.hpp"
#include "engine/node.hpp"

namespace td {
class AudioBackend;
}

namespace game {

// One sound player: child name, data path of its stream, playback volume.
struct AudioSoundEntry {
  std::string_view name;
  std::string_view stream;
  double volume_db;
  // Rendered length in seconds, as the asset build measured it (generated/sound_lengths.hpp).
  double length;
};

class AudioManager : public td::Node {
 public:
  static constexpr int MUSIC_TRACK_COUNT = 7;
  static constexpr int KEYBOARD_SOUND_COUNT = 6;

  AudioManager();
  // On a recording backend (tests, or no sound device) the sounds end when the real ones would.
  void _enter_tree() override;

  // The number of the keyboard sound played last.
  int keyboard_sound_index = 1;

  // Music.
  static int get_level_music_index(int c_level);
  void play_level_music(int c_level);
  void play_boss_music(int index);
  // The menus' own track: the main menu, the selection screen and the coin tally. A run's level
  // music takes its place as the run starts.
  void play_menu_music();
  bool is_menu_music_playing() const;
  void stop_music();

  void play_keyboard_sound();

  // Cues.
  void play_revive_sound() { play_cue("ReviveSound"); }
  void play_player_attack() { play_cue("PlayerAttack"); }
  void play_underwater_player_attack() { play_cue("UnderwaterPlayerAttack"); }
  void play_player_hurt() { play_cue("PlayerHurt"); }
  void play_player_self_hurt() { play_cue("PlayerSelfHurt"); }
  void play_freeze_damage() { play_cue("FreezeDamage"); }
  void play_break_ice_sound() { play_cue("BreakIceSound"); }
  void play_heart_beat() { play_cue("HeartBeat"); }
  void play_recover_heart() { play_cue("RecoverHeart"); }
  void play_toothlike_special() { play_cue("ToothlikeSpecialSound"); }
  void play_bubble_sound() { play_cue("BubbleSound"); }
  void play_open_chest() { play_cue("OpenChest"); }
  void play_coin_pickup() { play_cue("CoinPickup"); }
  void play_coin_drop() { play_cue("CoinDrop"); }
  void play_sheet_of_paper() { play_cue("SheetOfPaper"); }
  void play_key_drop() { play_cue("KeyDrop"); }
  void play_key_pickup() { play_cue("KeyPickup"); }
  void play_door_lock() { play_cue("DoorLock"); }
  void play_chain() { play_cue("Chain"); }
  void play_high_pitch_sound2() { play_cue("HighPitchSound2"); }
  void play_enemy_death() { play_cue("EnemyDeath"); }
  void play_boss_death() { play_cue("BossDeath"); }
  void play_drop_heart() { play_cue("DropHeart"); }
  void play_drop_chest() { play_cue("DropChest"); }
  void play_slime_attack() { play_cue("SlimeAttack"); }
  void play_agent_fire() { play_cue("AgentFire"); }
  void play_science_bullet() { play_cue("ScienceBullet"); }
  void play_charge_sound() { play_cue("ChargeSound"); }
  void play_bomb_explosion() { play_cue("BombExplosion"); }
  void play_backpack_sound() { play_cue("BackpackSound"); }
  void play_frog_croak() { play_cue("FrogCroak"); }
  void play_shotgun_fire() { play_cue("ShotgunFire"); }
  void play_shotgun_reload() { play_cue("ShotgunReload"); }
  void play_bullet_falling_on_the_floor() { play_cue("BulletFallingOnTheFloor"); }
  void play_agent_in_suit_jump() { play_cue("AgentInSuitJump"); }
  void play_agent_in_suit_land() { play_cue("AgentInSuitLand"); }
  void play_brain_teleport() { play_cue("BrainTeleport"); }
  void play_ghost_laught() { play_cue("GhostLaugh"); }
  void play_piranha_rush_sound() { play_cue("PiranhaRushSound"); }
  void play_enter_boss_intro() { play_cue("EnterBossIntro"); }
  void play_exit_boss_intro() { play_cue("ExitBossIntro"); }
  void play_camel_sound() { play_cue("CamelSound"); }
  void play_dealer_sound() { play_cue("DealerSound"); }
  void play_ui_sound_1() { play_cue("UISound1"); }
  void play_ui_sound_2() { play_cue("UISound2"); }
  void play_error_sound() { play_cue("ErrorSound"); }
  void play_character_upgrade_sound() { play_cue("CharacterUpgradeSound"); }
  void play_crate_break() { play_cue("CrateBreak"); }
  void play_high_pitch_sound() { play_cue("HighPitchSound"); }

  // The child sound player of that name, null for an unknown name.
  td::AudioStreamPlayer* sound_player(std::string_view player_name) const;

  // Every sound player this object holds, music first, then the keyboard sounds, then the cues.
  static const AudioSoundEntry* sound_table();
  static int sound_table_size();
  // Tells the backend how long each sound lasts (a recording backend ends a cue there, as a device
  // would). Telling it again changes nothing.
  static void register_stream_lengths(td::AudioBackend& backend);

 private:
  void play_cue(std::string_view player_name);
  // Plays a music track from its beginning unless it already plays; stops the others first.
  void play_music_track(int table_index);

  std::array<td::Ref<td::AudioStreamPlayer>, MUSIC_TRACK_COUNT> music_players_{};
};

}  // namespace game
