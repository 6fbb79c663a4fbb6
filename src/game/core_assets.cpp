/*
 * Gathers file paths from the sound table, the tile sheets, the roster and the display's pictures
 * into one list, passing each through a helper that drops repeats.
 */
#include "game/core_assets.hpp"

#include <algorithm>

#include "game/data/roster.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/hud/hud.hpp"
#include "game/scenes/player_character_scene.hpp"

namespace game {

namespace {

// The worlds' tile sheets, as the map generator's defaults name them.
constexpr const char* TILE_SHEETS[] = {"Sprites/Tiles/LabCatacombs.png", "Sprites/Tiles/Laboratory.png",
                                       "Sprites/Tiles/HauntedWoods.png"};

}  // namespace

std::vector<std::string> core_asset_paths() {
  std::vector<std::string> out;
  // A path already listed is skipped, so the first mention fixes its place and sounds sharing a
  // stream give one entry. The search is linear, which suits a short list.
  auto add = [&out](std::string p) {
    if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(std::move(p));
  };
  const AudioSoundEntry* sounds = AudioManager::sound_table();
  for (int i = 0; i < AudioManager::sound_table_size(); ++i) add(std::string(sounds[i].stream));
  for (const char* sheet : TILE_SHEETS) add(sheet);
  for (const RosterEntry& e : ROSTER) {
    add(character_sheet_path(e.char_name));
    add(std::string(e.image));
  }
  // Named one by one, unlike the table-driven groups above: a new display picture is listed only
  // once it is added here.
  for (const char* p : {hud_look::FULL_HEART, hud_look::EMPTY_HEART, hud_look::COIN, hud_look::LIFE, hud_look::KEY,
                        hud_look::SPECIAL_STAR, hud_look::SPECIAL_UNDER, hud_look::SPECIAL_FILL,
                        hud_look::SPECIAL_SHINE, hud_look::LEVEL_SIGN})
    add(p);
  return out;
}

}  // namespace game
