/*
 * Plays the music and the shared cues from one table that gives each sound its player name,
 * stream, volume and length. The constructor turns each row into a child player and also keeps the
 * music players in an array. Music is chosen by row number and passes through play_music_track,
 * which stops the other tracks first; cues are looked up among the children by name. The order of
 * the first rows is therefore part of the logic, and the names must match those the header's
 * methods pass.
 */
#include "game/globals/audio_manager.hpp"

#include <memory>
#include <string>

#include "engine/audio_backend.hpp"
#include "engine/scene_tree.hpp"
#include "generated/sound_lengths.hpp"

namespace game {

namespace {

// Effects at full level: a fight measures about -16 LUFS, and the output limiter keeps ten cues
// at once under -1 dBFS (scripts/measure-mix.sh measures both).
constexpr double CUE_DB = 0.0;
// Music sits 6 dB under the effects by loudness, so cues stay readable in a fight.
constexpr double MUSIC_DB = -8.0;
// The menus' track is peak-normalised like the others but sparser; this trim brings its loudness
// to the world tracks' (tests/e2e/menu_music_test.sh measures both through the real window).
constexpr double MENU_MUSIC_TRIM_DB = -1.5;
// Typing clicks come in bursts, one per letter: quieter than any cue.
constexpr double KEYBOARD_DB = CUE_DB - 5.0;
// Menu cues are tiny clicks heard at rest, no need for full level.
constexpr double UI_DB = CUE_DB - 3.0;

// A player of the manager, with the length the asset build measured on the rendered file.
constexpr AudioSoundEntry sound(std::string_view name, std::string_view stream, double volume_db) {
  // The table is constexpr, so this lookup happens during compilation and costs nothing at run
  // time.
  return {name, stream, volume_db, sound_lengths::of(stream)};
}

// Rows 0 to 6 are the looping music and rows 7 to 12 the keyboard sounds, both reached by
// position; the rows after them are found by name and may stand in any order. A new music row also
// means a new MUSIC_TRACK_COUNT and a look at the track constants below. Volumes add up in dB:
// MenuMusic plays at -8.0 - 1.5 = -9.5.
constexpr AudioSoundEntry SOUNDS[] = {
    sound("LevelMusic1", "Music/LevelMusic1.wav", MUSIC_DB),
    sound("LevelMusic2", "Music/LevelMusic2.wav", MUSIC_DB),
    sound("LevelMusic3", "Music/LevelMusic3.wav", MUSIC_DB),
    sound("BossMusic1", "Music/BossMusic1.wav", MUSIC_DB),
    sound("BossMusic2", "Music/BossMusic2.wav", MUSIC_DB),
    sound("BossMusic3", "Music/BossMusic3.wav", MUSIC_DB),
    sound("MenuMusic", "Music/MenuMusic.wav", MUSIC_DB + MENU_MUSIC_TRIM_DB),

    sound("KeyboardSound1", "Sounds/KeyboardSound1.wav", KEYBOARD_DB),
    sound("KeyboardSound2", "Sounds/KeyboardSound2.wav", KEYBOARD_DB),
    sound("KeyboardSound3", "Sounds/KeyboardSound3.wav", KEYBOARD_DB),
    sound("KeyboardSound4", "Sounds/KeyboardSound4.wav", KEYBOARD_DB),
    sound("KeyboardSound5", "Sounds/KeyboardSound5.wav", KEYBOARD_DB),
    sound("KeyboardSound6", "Sounds/KeyboardSound6.wav", KEYBOARD_DB),

    sound("ReviveSound", "Sounds/ReviveSound.wav", CUE_DB),
    sound("PlayerAttack", "Sounds/PlayerAttack.wav", CUE_DB - 2.0),
    sound("UnderwaterPlayerAttack", "Sounds/UnderwaterPlayerAttack.wav", CUE_DB - 2.0),
    sound("PlayerHurt", "Sounds/PlayerHurt.wav", CUE_DB),
    sound("PlayerSelfHurt", "Sounds/PlayerSelfHurt.wav", CUE_DB),
    sound("FreezeDamage", "Sounds/FreezeDamage.wav", CUE_DB),
    sound("BreakIceSound", "Sounds/BreakIceSound.wav", CUE_DB),
    sound("HeartBeat", "Sounds/HeartBeat.wav", CUE_DB - 1.0),
    sound("RecoverHeart", "Sounds/RecoverHeart.wav", CUE_DB),
    sound("ToothlikeSpecialSound", "Sounds/ToothlikeSpecialSound.wav", CUE_DB),
    sound("BubbleSound", "Sounds/BubbleSound.wav", CUE_DB - 1.0),
    sound("OpenChest", "Sounds/OpenChest.wav", CUE_DB),
    sound("CoinPickup", "Sounds/CoinPickup.wav", CUE_DB - 1.0),
    sound("CoinDrop", "Sounds/CoinDrop.wav", CUE_DB - 1.0),
    sound("SheetOfPaper", "Sounds/SheetOfPaper.wav", CUE_DB - 1.0),
    sound("KeyDrop", "Sounds/KeyDrop.wav", CUE_DB),
    sound("KeyPickup", "Sounds/KeyPickup.wav", CUE_DB),
    sound("DoorLock", "Sounds/DoorLock.wav", CUE_DB),
    sound("Chain", "Sounds/Chain.wav", CUE_DB),
    sound("HighPitchSound2", "Sounds/HighPitchSound2.wav", CUE_DB - 2.0),
    sound("EnemyDeath", "Sounds/EnemyDeath.wav", CUE_DB - 1.0),
    sound("BossDeath", "Sounds/BossDeath.wav", CUE_DB),
    sound("DropHeart", "Sounds/DropHeart.wav", CUE_DB),
    sound("DropChest", "Sounds/DropChest.wav", CUE_DB),
    sound("SlimeAttack", "Sounds/SlimeAttack.wav", CUE_DB - 2.0),
    sound("AgentFire", "Sounds/AgentFire.wav", CUE_DB - 2.0),
    sound("ScienceBullet", "Sounds/ScienceBullet.wav", CUE_DB - 2.0),
    sound("ChargeSound", "Sounds/ChargeSound.wav", CUE_DB),
    sound("BombExplosion", "Sounds/BombExplosion.wav", CUE_DB),
    sound("BackpackSound", "Sounds/BackpackSound.wav", CUE_DB - 1.0),
    sound("FrogCroak", "Sounds/FrogCroak.wav", CUE_DB),
    sound("ShotgunFire", "Sounds/ShotgunFire.wav", CUE_DB),
    sound("ShotgunReload", "Sounds/ShotgunReload.wav", CUE_DB - 1.0),
    sound("BulletFallingOnTheFloor", "Sounds/BulletFallingOnTheFloor.wav", CUE_DB - 2.0),
    sound("AgentInSuitJump", "Sounds/AgentInSuitJump.wav", CUE_DB),
    sound("AgentInSuitLand", "Sounds/AgentInSuitLand.wav", CUE_DB),
    sound("BrainTeleport", "Sounds/BrainTeleport.wav", CUE_DB),
    sound("GhostLaugh", "Sounds/GhostLaugh.wav", CUE_DB),
    sound("PiranhaRushSound", "Sounds/PiranhaRushSound.wav", CUE_DB),
    sound("EnterBossIntro", "Sounds/EnterBossIntro.wav", CUE_DB),
    sound("ExitBossIntro", "Sounds/ExitBossIntro.wav", CUE_DB),
    sound("CamelSound", "Sounds/CamelSound.wav", CUE_DB),
    sound("DealerSound", "Sounds/DealerSound.wav", CUE_DB),
    sound("UISound1", "Sounds/UISound1.wav", UI_DB),
    sound("UISound2", "Sounds/UISound2.wav", UI_DB),
    sound("ErrorSound", "Sounds/ErrorSound.wav", UI_DB),
    sound("CharacterUpgradeSound", "Sounds/CharacterUpgradeSound.wav", CUE_DB),
    sound("CrateBreak", "Sounds/CrateBreak.wav", CUE_DB),
    sound("HighPitchSound", "Sounds/HighPitchSound.wav", CUE_DB - 2.0),
};
constexpr int SOUND_COUNT = static_cast<int>(sizeof(SOUNDS) / sizeof(SOUNDS[0]));

// Evaluated by the static_assert below; a single row with a zero or negative length makes it
// false.
constexpr bool every_sound_is_rendered() {
  for (const AudioSoundEntry& e : SOUNDS)
    if (e.length <= 0.0) return false;
  return true;
}
// A player whose sound has no source under assets/sound stops the build here.
static_assert(every_sound_is_rendered(), "a sound of the table has no rendered file");

// The music tracks open the table: index 0..2 are the world tracks, 3..5 the boss tracks, 6 the
// menus' track.
constexpr int FIRST_BOSS_TRACK = 3;
constexpr int MENU_TRACK = 6;
// The keyboard sounds follow the seven music rows directly, so sound number 1 is row 7 and number
// 6 is row 12.
constexpr int FIRST_KEYBOARD_SOUND = AudioManager::MUSIC_TRACK_COUNT;

}  // namespace

AudioManager::AudioManager() : td::Node("AudioManager") {
  pause_mode = td::PauseMode::Process;
  for (int i = 0; i < SOUND_COUNT; ++i) {
    const AudioSoundEntry& e = SOUNDS[i];
    auto player = std::make_unique<td::AudioStreamPlayer>(std::string(e.name), std::string(e.stream));
    player->volume_db = e.volume_db;
    // Music repeats until it is stopped; a cue ends by itself.
    player->loop = i < MUSIC_TRACK_COUNT;
    td::AudioStreamPlayer* raw = add(std::move(player));
    // The player belongs to this node as its child; the array holds only a handle to it, which the
    // music methods test for null before use.
    if (i < MUSIC_TRACK_COUNT) music_players_[static_cast<size_t>(i)] = td::Ref<td::AudioStreamPlayer>(raw);
  }
}

// The backend is reached through the tree, which the constructor does not have yet, so the lengths
// are handed over here. Without a backend nothing is registered.
void AudioManager::_enter_tree() {
  if (td::AudioBackend* audio = get_tree()->audio.get()) register_stream_lengths(*audio);
}

const AudioSoundEntry* AudioManager::sound_table() { return SOUNDS; }
int AudioManager::sound_table_size() { return SOUND_COUNT; }

void AudioManager::register_stream_lengths(td::AudioBackend& backend) {
  // Lengths are filed under the stream path, not under the player's name.
  for (const AudioSoundEntry& e : SOUNDS) backend.set_stream_length(std::string(e.stream), e.length);
}

// Walks the children and stops at the first one with that name; the cast gives null if that child
// is not a sound player.
td::AudioStreamPlayer* AudioManager::sound_player(std::string_view player_name) const {
  for (auto& child : get_children())
    if (child->name == player_name) return dynamic_cast<td::AudioStreamPlayer*>(child.get());
  return nullptr;
}

// The result counts from 1, while table rows count from 0, so play_level_music subtracts one:
// level 6 gives 2, which is row 1, LevelMusic2.
int AudioManager::get_level_music_index(int c_level) {
  if (c_level >= 1 && c_level <= 4) return 1;
  if (c_level >= 5 && c_level <= 8) return 2;
  if (c_level >= 9 && c_level <= 12) return 3;
  // Bonus levels, level 0 and anything unexpected share the first world's track.
  return 1;
}

void AudioManager::play_level_music(int c_level) { play_music_track(get_level_music_index(c_level) - 1); }

void AudioManager::play_boss_music(int index) {
  if (index >= 1 && index <= 3) {
    // Boss tracks are numbered from 1: index 2 gives row 3 + 2 - 1 = 4, BossMusic2.
    play_music_track(FIRST_BOSS_TRACK + index - 1);
  } else if (index == -1) {
    if (auto* tree = get_tree()) tree->console.print("não muda a musica para este chefe");
  }
}

void AudioManager::play_menu_music() { play_music_track(MENU_TRACK); }

bool AudioManager::is_menu_music_playing() const {
  const td::AudioStreamPlayer* p = music_players_[MENU_TRACK].get();
  return p && p->is_playing();
}

// Goes through the music array only, so cues that are sounding play on.
void AudioManager::stop_music() {
  for (auto& ref : music_players_)
    if (auto* p = ref.get()) p->stop();
}

// The index goes straight into the array, so it must lie between 0 and 6. A track whose handle is
// null returns before stop_music, leaving the current music on.
void AudioManager::play_music_track(int table_index) {
  td::AudioStreamPlayer* track = music_players_[static_cast<size_t>(table_index)].get();
  if (!track) return;
  // Moving from level 5 to level 6 asks for the same track again, and this keeps it running
  // instead of starting it over.
  if (track->is_playing()) return;
  stop_music();
  track->play();
}

void AudioManager::play_keyboard_sound() {
  td::SceneTree* tree = get_tree();
  if (!tree) return;
  // Starting from the last number makes the loop draw at least once, and it redraws until the
  // number differs, so no click follows itself. After sound 3, a draw of 2 gives 3 again and is
  // dropped; a draw of 4 gives 5, row 7 + 5 - 1 = 11. The draws come from the tree's generator, so
  // each click advances it by one or more steps.
  int number = keyboard_sound_index;
  while (number == keyboard_sound_index) {
    number = static_cast<int>(tree->rng.randi_mod(KEYBOARD_SOUND_COUNT)) + 1;
  }
  if (auto* p = sound_player(SOUNDS[FIRST_KEYBOARD_SOUND + number - 1].name)) p->play();
  keyboard_sound_index = number;
}

// A name without a player is passed over silently, so a misspelt cue shows up only as a missing
// sound.
void AudioManager::play_cue(std::string_view player_name) {
  if (auto* p = sound_player(player_name)) p->play();
}

}  // namespace game
