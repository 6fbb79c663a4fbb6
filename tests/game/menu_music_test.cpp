// The menus' own track: it plays from the main menu on, through the selection screen, stops as a
// run's level music starts, and comes back at the coin tally; the six other tracks keep their
// places.
#include <string>
#include <vector>

#include "game/globals/audio_manager.hpp"
#include "game/menus/character_selection_screen.hpp"
#include "game/menus/screen_flow.hpp"
#include "support/menu_fixture.hpp"

namespace game::test {
namespace {

class MenuMusicTest : public MenuTest {
 protected:
  // Only valid while the harness is alive, since it dereferences the manager held by the harness's
  // globals.
  AudioManager& audio() const { return *h.g().audio_manager; }
  // Walks the first MUSIC_TRACK_COUNT rows of the sound table and collects the names whose player
  // is running, in table order. Comparing the result with a one-name list therefore checks two
  // things at once: that track plays, and the other six are silent.
  std::vector<std::string> playing() const {
    std::vector<std::string> out;
    for (int i = 0; i < AudioManager::MUSIC_TRACK_COUNT; ++i) {
      const std::string name(AudioManager::sound_table()[i].name);
      if (audio().sound_player(name)->is_playing()) out.push_back(name);
    }
    return out;
  }
  using Tracks = std::vector<std::string>;
};

TEST_F(MenuMusicTest, TheMenusPlayTheirTrackUntilARunStartsAndTheTallyBringsItBack) {
  EXPECT_EQ(playing(), Tracks{}) << "nothing before the first screen";
  open<td::Node>("Scenes/MainMenu");
  h.step();
  EXPECT_EQ(playing(), Tracks{"MenuMusic"});
  EXPECT_TRUE(audio().is_menu_music_playing());

  auto* s = open<CharacterSelectionScreen>("Scenes/CharacterSelectionScreen");
  h.step(30);
  EXPECT_EQ(playing(), Tracks{"MenuMusic"}) << "the selection screen keeps it";

  s->_on_PlayButton_released();
  h.step(3);
  ASSERT_NE(h.tree.find_node("GameWorld"), nullptr) << "the run started";
  EXPECT_EQ(playing(), Tracks{"LevelMusic1"}) << "the level's music takes over at the run's start";

  // Another 120 frames show that the menu track does not creep back while the run goes on.
  h.step(120);
  EXPECT_EQ(playing(), Tracks{"LevelMusic1"});
  open_coin_tally(h.tree, RunEnd::Left);
  h.step();
  EXPECT_EQ(playing(), Tracks{"MenuMusic"});
}

TEST_F(MenuMusicTest, TheWorldAndBossTracksKeepTheirPlacesAndTheMenuTrackIsTheSeventh) {
  const char* names[] = {"LevelMusic1", "LevelMusic2", "LevelMusic3", "BossMusic1", "BossMusic2", "BossMusic3", "MenuMusic"};
  ASSERT_EQ(AudioManager::MUSIC_TRACK_COUNT, 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(AudioManager::sound_table()[i].name, names[i]) << i;
  // Each round starts the menu track first, so the level track has to replace it and not merely
  // join it. The index is part of the track's name: level 5, for instance, plays LevelMusic2.
  for (int level : {1, 5, 9}) {
    audio().play_menu_music();
    audio().play_level_music(level);
    EXPECT_EQ(playing(), Tracks{std::string("LevelMusic") + std::to_string(AudioManager::get_level_music_index(level))});
  }
  // No stop call stands between the tracks, so starting one has to silence the one before.
  audio().play_boss_music(2);
  EXPECT_EQ(playing(), Tracks{"BossMusic2"});
  audio().play_menu_music();
  EXPECT_EQ(playing(), Tracks{"MenuMusic"});
}

}  // namespace
}  // namespace game::test
