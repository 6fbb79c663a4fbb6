// The player's settings: settings.cfg read back as written, each damaged value falling back on its
// own, every setting reaching what it drives (mixer, camera, window, bindings), and rebinding with
// a swap on conflict.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio_backend.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/player_settings.hpp"
#include "support/camera_fixture.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Runs the settings code against a throwaway folder and compares what it leaves on disk, on the
// console and in the game tree. The usual path is start(), which reads the folder and applies the
// result, then a copy of s.values edited and handed to change(), then a look at the file or at a
// second Harness started on the same folder. Two tests fork a child, because file permissions and
// the save lock depend on the process. The ControlBindings tests need no folder, and
// ComfortSettings works on a spawned player and camera instead.
class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("trapdoor_settings_" + std::to_string(::getpid()) + "_" + info->name());
    // A folder left by an earlier run that was cut short could hold a settings.cfg, and the tests
    // that expect none would then fail.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path() const { return (dir / "settings.cfg").string(); }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next line runs. Binary mode keeps them exactly as given.
  static void write(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  // A file that cannot be opened reads as an empty string, not as an error.
  static std::string read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // A new program start on the same folder: the saver and the settings read their files.
  static PlayerSettings& start(Harness& h, const fs::path& d) {
    h.g().game_saver->read_save_file(d.string());
    // The settings object is looked up through h.tree, so use the returned reference only while h
    // lives.
    PlayerSettings& s = *player_settings(h.tree);
    s.read_settings_file(d.string());
    s.apply_all();
    return s;
  }
  // Every setting away from its default.
  static SettingsValues changed_values() {
    // Give a new setting a value here too: one left at its default would pass the round trip even
    // if it were never written to the file.
    SettingsValues v;
    v.music_volume = 30;
    v.effects_volume = 70;
    v.fullscreen = true;
    v.window_scale = 2;
    v.window_width = 1000;
    v.window_height = 600;
    v.vsync = false;
    v.show_frame_rate = true;
    v.screen_shake = 50;
    v.dim_flashes = true;
    v.auto_fire = true;
    v.show_controls = false;
    v.finished_runs = 1;
    v.controls.bind_key(ControlBindings::row_of("attack"), 0, td::Key::X);
    // This writes the slot directly, without the swap that bind_key makes, so the key chosen must
    // not be in use in another row.
    v.controls.keys[static_cast<size_t>(ControlBindings::row_of("esc"))][1] = td::Key::P;
    v.controls.bind_pad(ControlBindings::row_of("special"), td::PadButton::Y);
    return v;
  }
  // Console lines holding `part`.
  static size_t lines_with(const Harness& h, std::string_view part) {
    size_t n = 0;
    // Adds 1 for a line that holds the text, however often it occurs in that line.
    for (const std::string& l : h.tree.console.texts()) n += l.find(part) != std::string::npos;
    return n;
  }
  fs::path dir;
};

TEST_F(SettingsFile, EverySettingIsSavedInItsOwnFileAndReadBackAtTheNextStart) {
  const SettingsValues chosen = changed_values();
  {
    // The first game ends with this scope, so the second one can learn the chosen values only from
    // the disk.
    Harness h;
    PlayerSettings& s = start(h, dir);
    EXPECT_FALSE(fs::exists(path())) << "nothing is written before a change";
    s.change(chosen);
    h.g().game_saver->change_coin_amount(5);  // the save file is written too, as it always is
  }
  ASSERT_TRUE(fs::exists(path()));
  const std::string save = read((dir / "save-file.cfg").string());
  for (const char* key : {"music_volume", "screen_shake", "attack_1", "[keyboard]", "[display]"})
    EXPECT_EQ(save.find(key), std::string::npos) << key << " leaked into the save file";
  EXPECT_NE(read(path()).find("attack_1=\"X\""), std::string::npos) << read(path());

  Harness again;
  PlayerSettings& s = start(again, dir);
  EXPECT_EQ(s.values, chosen);
  EXPECT_EQ(lines_with(again, "settings.cfg"), 0u) << "a clean file reads silently";
}

TEST_F(SettingsFile, ADamagedFileKeepsEachGoodValueAndFallsBackPerBadValueWithOneLineEach) {
  // Each bad value fails in its own way: 55 is off the steps of 10, 3 is no boolean, "big" is no
  // number, "Spacebar" is no key name, and "Q" for special repeats a key that attack already
  // holds.
  write(path(),
        "[sound]\nmusic_volume=40\neffects_volume=55\n"
        "[display]\nfullscreen=true\nvsync=3\nwindow_scale=\"big\"\nwindow_width=900\n"
        "[comfort]\nscreen_shake=30\ndim_flashes=true\nauto_fire=\"yes\"\n"
        "this line is no setting\n"
        "[keyboard]\nattack_1=\"Spacebar\"\nattack_2=\"Q\"\nspecial_1=\"Q\"\nesc_1=\"Tab\"\nui_up_2=\"\"\n"
        "[gamepad]\nattack=\"Y\"\nspecial=7\n");
  Harness h;
  PlayerSettings& s = start(h, dir);
  const SettingsValues& v = s.values;
  // A default-built value to compare with, so most fallback checks follow the defaults if they
  // change.
  const SettingsValues d;
  // Kept as written.
  EXPECT_EQ(v.music_volume, 40);
  EXPECT_TRUE(v.fullscreen);
  EXPECT_TRUE(v.dim_flashes);
  const auto row = [](std::string_view a) { return static_cast<size_t>(ControlBindings::row_of(a)); };
  // Fallback works per slot: attack keeps Q in its second slot although the name in its first was
  // refused.
  EXPECT_EQ(v.controls.keys[row("attack")][1], td::Key::Q);
  EXPECT_EQ(v.controls.keys[row("ui_up")][1], std::nullopt) << "an empty name unbinds on purpose";
  EXPECT_EQ(v.controls.pad[row("attack")], td::PadButton::Y);
  // Each bad one at its default, with one line naming it.
  EXPECT_EQ(v.effects_volume, d.effects_volume);
  EXPECT_EQ(v.vsync, d.vsync);
  EXPECT_EQ(v.window_scale, d.window_scale);
  EXPECT_EQ(v.window_width, 0) << "a width without a height is no size";
  EXPECT_EQ(v.screen_shake, d.screen_shake);
  EXPECT_EQ(v.auto_fire, d.auto_fire);
  EXPECT_EQ(v.controls.keys[row("attack")][0], td::Key::Space);
  EXPECT_EQ(v.controls.keys[row("special")][0], td::Key::K) << "Q was taken by attack: its default, free, instead";
  EXPECT_EQ(v.controls.keys[row("esc")][0], td::Key::Escape) << "Tab is kept for test mode";
  EXPECT_EQ(v.controls.pad[row("special")], td::PadButton::B);
  // The space after the key ends the match, so a longer key that starts the same way is not
  // counted.
  for (const char* key : {"sound/effects_volume", "display/vsync", "display/window_scale", "comfort/screen_shake",
                          "comfort/auto_fire", "keyboard/attack_1", "keyboard/special_1", "keyboard/esc_1",
                          "gamepad/special"})
    EXPECT_EQ(lines_with(h, std::string("settings.cfg: ") + key + " "), 1u) << key;
  // Nine is the length of the list above. The lone window_width is dropped too, but gets no line
  // of this kind.
  EXPECT_EQ(lines_with(h, "valor ignorado em settings.cfg"), 9u);
  EXPECT_EQ(lines_with(h, "linha 13 ignorada"), 1u) << "the store names the line it skipped";
  EXPECT_TRUE(h.printed("valor ignorado em settings.cfg: sound/effects_volume deveria ser um número de 0 a 100 em "
                        "passos de 10, mas é 55; vale o padrão 100"));
}

TEST_F(SettingsFile, AFolderNamedLikeTheFileLeavesTheDefaultsAndSaysSoOnce) {
  // A directory at this path can be neither read nor replaced as a file, so both loading and
  // saving fail.
  fs::create_directories(path());
  Harness h;
  PlayerSettings& s = start(h, dir);
  EXPECT_EQ(s.values, SettingsValues{});
  EXPECT_EQ(lines_with(h, "valem as configurações padrão"), 1u);
  SettingsValues v = s.values;
  v.music_volume = 10;
  s.change(v);
  // A different value from the first makes this a real second change, so the single line counted
  // below covers two of them.
  v.music_volume = 20;
  s.change(v);
  EXPECT_EQ(lines_with(h, "as configurações não foram salvas"), 1u) << "one line while it keeps failing";
  EXPECT_TRUE(fs::is_directory(path()));
}

// settings.cfg has the save file's protection: a file the game could not use is kept whole beside
// the new one before the first change replaces it, one too large is never written over, and a
// link is written through to the file it leads to (whose old bytes are kept first when they were
// no settings at all).
TEST_F(SettingsFile, AFileTheGameCannotUseIsKeptBeforeTheFirstChangeReplacesIt) {
  // The search is recursive because a linked settings.cfg leads into elsewhere/, and the copy may
  // be put beside the target there.
  auto copies = [this] {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(dir))
      if (e.path().filename().string().find(".unreadable-") != std::string::npos) out.push_back(e.path().string());
    return out;
  };
  auto change_volume = [](PlayerSettings& s) {
    SettingsValues v = s.values;
    v.music_volume = 40;
    s.change(v);
  };
  std::string garbage;
  for (int i = 0; i < 200; ++i) garbage += "\x01\xfe not a setting\n";
  // A valid section at the end shows that one readable value does not save a file that is
  // otherwise 200 lines of garbage: it still has to be kept aside.
  garbage += "[sound]\nmusic_volume=30\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool linked;       // settings.cfg is a link to an unrelated file holding the bytes
    bool kept_aside;   // a copy holds the old bytes; otherwise the file is never written
  };
  const Case cases[] = {
      {"mostly garbage", garbage, false, true},
      {"a link to an unrelated file", "#!/bin/sh\necho a script of the player's own\nexit 0\n", true, true},
      {"over 4 MB", std::string(4 * 1024 * 1024 + 1, 'x'), false, false},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir / "elsewhere");
    // The file that really holds the bytes: the link's target in the linked case, settings.cfg
    // itself otherwise. The checks on content and size below go through it.
    const std::string holder = c.linked ? (dir / "elsewhere" / "notes.sh").string() : path();
    write(holder, c.bytes);
    if (c.linked) fs::create_symlink(holder, path());
    // A new game for each case starts with an empty console, so the count of one below belongs to
    // this case alone.
    Harness h;
    PlayerSettings& s = start(h, dir);
    EXPECT_TRUE(copies().empty()) << c.name << ": nothing is touched before a change";
    change_volume(s);
    if (c.kept_aside) {
      // This must stop the test on failure, since the next line indexes the first copy.
      ASSERT_EQ(copies().size(), 1u) << c.name;
      EXPECT_EQ(read(copies()[0]), c.bytes) << c.name << ": every byte kept";
      EXPECT_NE(read(holder).find("music_volume=40"), std::string::npos) << c.name;
      EXPECT_EQ(lines_with(h, "cópia do arquivo de configurações ilegível guardada em "), 1u) << c.name;
      if (c.linked) {
        EXPECT_TRUE(fs::is_symlink(path())) << c.name << ": the link stays";
      }
    } else {
      EXPECT_TRUE(copies().empty()) << c.name;
      // Settings written over the file would be far shorter than its 4194305 bytes, so the size is
      // enough to show that it was left alone.
      EXPECT_EQ(fs::file_size(holder), c.bytes.size()) << c.name << ": never written over";
    }
  }
}

// A file the game may not read (no permission): run as an unprivileged user in a child, since
// root reads everything.
TEST_F(SettingsFile, AFileThatCannotBeReadIsKeptAsideNotReplaced) {
  const std::string secret = "[sound]\nmusic_volume=30\n";
  write(path(), secret);
  ::chmod(path().c_str(), 0);
  ::chmod(dir.c_str(), 0777);
  // Mode 0 on the file blocks reading, while the open folder lets the child's other user create
  // and rename files in it. The group is changed before the user, because after setuid the process
  // no longer has the right to change it. Exit codes tell the failures apart: 3 for the user
  // switch, 4 for the missing console line, 5 for a failed write. _Exit leaves without running
  // destructors or the fixture's teardown, so the folder stays for the parent.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        Harness h;
        PlayerSettings& s = start(h, dir);
        if (lines_with(h, "não pôde ser aberto: Permission denied: uma cópia dele será guardada antes de salvar") != 1)
          std::_Exit(4);
        SettingsValues v = s.values;
        v.music_volume = 40;
        s.change(v);
        if (!s.write_settings_file()) std::_Exit(5);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The child's memory is gone, so the parent can judge only by what is left in the folder.
  std::vector<std::string> kept;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with("settings.cfg.unreadable-")) kept.push_back(e.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(read(kept[0]), secret) << "every byte of the unreadable file survives";
  EXPECT_NE(read(path()).find("music_volume=40"), std::string::npos);
}

// A second copy of the game on the same data folder (a second window) reads the files but writes
// neither: it says so once and plays on. The lock belongs to a process, so the second copy is a
// child process here.
TEST_F(SettingsFile, ASecondCopyOnTheSameFolderPlaysWithoutSaving) {
  write(path(), "[sound]\n\nmusic_volume=30\n");
  write((dir / "save-file.cfg").string(), "[persistent]\n\nhighscore=12\n");
  // This game has to stay alive until the child has exited, as it is the one holding the lock.
  Harness first;
  start(first, dir);
  EXPECT_FALSE(first.g().game_saver->another_copy_saves);
  // The child's exit code names the step that failed: 3 for a lock it did not notice, 4 for the
  // missing notice, 5 for values not read from the files, 6 for further talk of saving. It changes
  // both a setting and the coins, so each of the two files would be rewritten if saving were still
  // on.
  EXPECT_EXIT(
      {
        Harness h;
        PlayerSettings& s = start(h, dir);
        GameSaver& saver = *h.g().game_saver;
        if (!saver.another_copy_saves) std::_Exit(3);
        if (lines_with(h, "o progresso está sendo salvo por outra cópia do jogo em " + dir.string() +
                              ": esta cópia joga sem salvar") != 1)
          std::_Exit(4);
        if (s.values.music_volume != 30 || saver.read_int("persistent", "highscore", 0) != 12) std::_Exit(5);
        SettingsValues v = s.values;
        v.music_volume = 90;
        s.change(v);
        saver.change_coin_amount(5);
        // Nothing more is said about saving: the one line at start was enough.
        if (lines_with(h, "não foram salvas") + lines_with(h, "não foi salvo") != 0) std::_Exit(6);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // Whole contents are compared, so even a rewrite with the same values in another layout would
  // show.
  EXPECT_EQ(read(path()), "[sound]\n\nmusic_volume=30\n");
  EXPECT_EQ(read((dir / "save-file.cfg").string()), "[persistent]\n\nhighscore=12\n");
}

TEST_F(SettingsFile, VolumesReachTheMixerAtOnceAndTheWindowTakesWhatWasChosen) {
  Harness h;
  PlayerSettings& s = start(h, dir);
  SettingsValues v = s.values;
  v.music_volume = 50;
  v.effects_volume = 0;
  s.change(v);
  // The level is not linear in the percentage: 50 is expected as 0.25, which is 0.5 times 0.5.
  EXPECT_DOUBLE_EQ(h.tree.audio->music_level(), 0.25);
  EXPECT_DOUBLE_EQ(h.tree.audio->effects_level(), 0.0);
  // The level is also checked per sound, as one file from each folder has to follow its own
  // volume.
  EXPECT_DOUBLE_EQ(h.tree.audio->level_of("Music/LevelMusic1.wav"), 0.25);
  EXPECT_DOUBLE_EQ(h.tree.audio->level_of("Sounds/PlayerAttack.wav"), 0.0);

  auto& window = h.tree.null_window;
  v.vsync = false;
  v.window_scale = 1;
  v.fullscreen = true;
  s.change(v);
  EXPECT_FALSE(window.vsync);
  EXPECT_EQ(window.scale, 1);
  EXPECT_TRUE(window.fullscreen);

  // Alt+Enter and a window dragged to a new size are remembered too, the size once it settles.
  window.fullscreen = false;
  window.width = 1111;
  window.height = 650;
  // The test plays the platform's part here: it sets the new size and raises the flag that marks
  // it as the player's doing.
  window.resized_by_player = true;
  h.step();
  EXPECT_FALSE(s.values.fullscreen);
  // Zero means that no size is stored. The fullscreen change is taken over in the first frame, but
  // the size has to wait.
  EXPECT_EQ(s.values.window_width, 0);
  // The settle time is in seconds and a step is one frame of 60 per second. The cast drops any
  // fraction, and the extra frame carries the wait past the limit.
  h.step(static_cast<int>(PlayerSettings::RESIZE_SETTLE_TIME * 60) + 1);
  EXPECT_EQ(s.values.window_width, 1111);
  EXPECT_EQ(s.values.window_height, 650);
  Harness again;
  start(again, dir);
  EXPECT_EQ(again.tree.null_window.width, 1111);
  EXPECT_EQ(again.tree.null_window.height, 650);
  EXPECT_FALSE(again.tree.null_window.fullscreen);
}

TEST(ControlBindings, ANewKeyTakenFromAnotherActionSwapsAndKeptKeysAreRefused) {
  // The defaults matter to every step below: attack has Space and J, special has K first, and esc
  // has an empty second slot.
  ControlBindings c = ControlBindings::defaults();
  const int attack = ControlBindings::row_of("attack"), special = ControlBindings::row_of("special");
  // K belongs to special, so attack takes it and special gets the Space that attack gave up. The
  // swapped row and slot name the place that received the old key.
  ControlBindings::Change ch = c.bind_key(attack, 0, td::Key::K);
  EXPECT_TRUE(ch.done);
  EXPECT_EQ(ch.swapped_row, special);
  EXPECT_EQ(ch.swapped_slot, 0);
  EXPECT_EQ(c.keys[static_cast<size_t>(attack)][0], td::Key::K);
  EXPECT_EQ(c.keys[static_cast<size_t>(special)][0], td::Key::Space);
  // Within one action the two slots trade places.
  ch = c.bind_key(attack, 0, td::Key::J);
  EXPECT_EQ(ch.swapped_row, attack);
  EXPECT_EQ(c.keys[static_cast<size_t>(attack)][1], td::Key::K);
  // Into an empty slot: the other place is left empty.
  const int esc = ControlBindings::row_of("esc");
  ch = c.bind_key(esc, 1, td::Key::J);
  EXPECT_EQ(c.keys[static_cast<size_t>(attack)][0], std::nullopt);
  for (td::Key kept : {td::Key::Return, td::Key::LeftAlt, td::Key::F9}) {
    // A copy of the whole table, to show that a refused key changes no row at all, not just that
    // attack kept its own.
    ControlBindings before = c;
    ch = c.bind_key(attack, 1, kept);
    EXPECT_FALSE(ch.done);
    EXPECT_FALSE(ch.refused_for.empty());
    EXPECT_EQ(c, before);
  }
  // Pads have one button per action, so no slot is involved: attack takes Start from esc, and esc
  // gets attack's A.
  ch = c.bind_pad(attack, td::PadButton::Start);
  EXPECT_EQ(ch.swapped_row, esc);
  EXPECT_EQ(c.pad[static_cast<size_t>(esc)], td::PadButton::A);
}

TEST(ControlBindings, TheTableThePlatformReadsFollowsARebindAndThePromptsNameTheNewKey) {
  Harness h;
  // No settings file is read here, so apply_all fills the platform's table from the default
  // bindings.
  PlayerSettings& s = *player_settings(h.tree);
  s.apply_all();
  // Reads the table anew at each call and keeps its order, so the results also check that the
  // first slot comes before the second.
  auto keys_of = [&](std::string_view action) {
    std::vector<td::Key> out;
    for (const td::KeyBinding& k : h.tree.bindings.keys)
      if (k.action == action) out.push_back(k.key);
    return out;
  };
  EXPECT_EQ(keys_of("attack"), (std::vector<td::Key>{td::Key::Space, td::Key::J}));
  EXPECT_EQ(key_prompt(h.tree, "attack"), "Space");
  // The number has to grow with a rebind, which lets a reader of the table see that its own copy
  // is out of date.
  const uint64_t version = h.tree.bindings.version;
  SettingsValues v = s.values;
  v.controls.bind_key(ControlBindings::row_of("attack"), 0, td::Key::X);
  s.change(v);
  EXPECT_GT(h.tree.bindings.version, version);
  EXPECT_EQ(keys_of("attack"), (std::vector<td::Key>{td::Key::X, td::Key::J}));
  EXPECT_EQ(key_prompt(h.tree, "attack"), "X");
  EXPECT_EQ(keys_of("alt"), (std::vector<td::Key>{td::Key::LeftAlt, td::Key::RightAlt})) << "fixed keys stay";
  // The trigger is tied to the action by name, so rebinding a key of attack leaves it in place.
  EXPECT_EQ(h.tree.bindings.right_trigger, "attack");
  EXPECT_EQ(pad_prompt(h.tree, "attack"), "A");
  // Only the kind of pad changes, not the binding: the same button A is now shown under its
  // PlayStation name.
  h.tree.input.pad_kind = td::PadKind::PlayStation;
  EXPECT_EQ(pad_prompt(h.tree, "attack"), "Cross");
}

// CameraTest supplies the harness, the player, the camera and spawn(); this class only gives the
// tests their own suite name.
class ComfortSettings : public CameraTest {};

TEST_F(ComfortSettings, TheShakeScaleReachesTheCameraOffsetsWhileTheDrawsStayTheSame) {
  spawn({500, 500});
  PlayerSettings& s = *player_settings(h.tree);
  h.step(30);
  for (int percent : PlayerSettings::SHAKE_STEPS) {
    SCOPED_TRACE(percent);
    SettingsValues v = s.values;
    v.screen_shake = percent;
    s.change(v);
    camera->start_bomb_screenshake();
    h.step();
    // The stored offset is the draw before scaling, so it must not be zero even at a low
    // percentage. At 50 percent, an x offset of 8 has to move the camera by 4.
    const td::Vec2 offset = camera->bomb_shake_offset;
    ASSERT_NE(offset, td::Vec2{});
    h.step();
    // The camera stands on the player plus the offset drawn the frame before, scaled.
    const td::Vec2 seen = camera->position - player->global_position();
    EXPECT_NEAR(seen.x, offset.x * percent / 100.0, 1e-9);
    EXPECT_NEAR(seen.y, offset.y * percent / 100.0, 1e-9);
    // Ends this shake by hand, so that what is left of it cannot mix into the next percentage's
    // draw.
    camera->bomb_shake_strength = 0.0;
    camera->bomb_shake_offset = {};
  }
}

TEST_F(ComfortSettings, DimmedFlashesSoftenTheHurtTintAndAutoFireShootsWithoutTheKey) {
  spawn({500, 500});
  PlayerSettings& s = *player_settings(h.tree);
  for (bool dim : {false, true}) {
    SCOPED_TRACE(dim);
    SettingsValues v = s.values;
    v.dim_flashes = dim;
    s.change(v);
    // The second pass hits the same player again, and a hit that met leftover invulnerability
    // would leave the tint untested.
    player->is_invulnerable = false;
    player->take_damage_without_losing_points(1, false);
    const double g = player->body.get()->modulate.g;
    // Dimming moves the tint halfway to white: 0.32 plus half of the remaining 0.68 is 0.66. A
    // full white flash is lowered instead, from 1.0 to 0.55.
    EXPECT_NEAR(g, dim ? 0.66 : 0.32, 1e-9);
    EXPECT_NEAR(s.flash({1, 1, 1, 1}).r, dim ? 0.55 : 1.0, 1e-9);
  }
  h.step(120);
  // Without this the check after auto fire would prove nothing, since a cooldown still running
  // would look just like a new shot.
  ASSERT_FALSE(player->is_on_fire_cooldown);
  SettingsValues v = s.values;
  v.auto_fire = true;
  s.change(v);
  h.step(2);
  EXPECT_TRUE(player->is_on_fire_cooldown) << "a shot went without the attack key";
  v.auto_fire = false;
  s.change(v);
  // Two seconds let the last shot's cooldown run out. If auto fire were still on, new shots would
  // keep starting it again.
  h.step(120);
  EXPECT_FALSE(player->is_on_fire_cooldown);
}

}  // namespace
}  // namespace game::test
