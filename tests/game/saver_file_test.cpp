// Keeping the player's progress when the save file or its folder misbehave: nothing the player had is
// ever lost, the game stays playable, and it says so once.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "engine/draw_list_builder.hpp"
#include "engine/label.hpp"
#include "support/saver_fixture.hpp"

namespace game::test {
namespace {

namespace fs = std::filesystem;

class SaverFileTest : public SaverTest {
 protected:
  // The notice as drawn this frame, or empty.
  std::string drawn_notice() {
    h.step();
    const td::DrawList list = td::build_draw_list(h.tree);
    for (const auto& c : list.commands)
      if (c.kind == td::DrawKind::Text && list.text(c) == "progress not saved") return std::string(list.text(c));
    return {};
  }
  std::vector<std::string> copies_kept() const {
    std::vector<std::string> out;
    for (auto& name : other_files())
      if (name.rfind("save-file.cfg.unreadable-", 0) == 0) out.push_back(name);
    return out;
  }
};

// Measured on the store as it was: each of these became an empty file on the next save.
TEST_F(SaverFileTest, ADamagedFileIsKeptAsideWholeBeforeTheFirstWrite) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += "\x01\xfe garbage line ";
  garbage += "\n[persistent]\nhighscore=300\n";
  for (int i = 0; i < 3000; ++i) garbage += "not=a value\n";
  write(save_path(), garbage);
  open();
  EXPECT_TRUE(h.printed("o arquivo de salvamento " + save_path() +
                        " está muito danificado: uma cópia dele será guardada antes de salvar"));
  size_t about_lines = 0;
  for (const auto& l : h.tree.console.texts())
    if (l.find("ignorada") != std::string::npos) ++about_lines;
  EXPECT_EQ(about_lines, td::ConfigFile::MAX_REPORTED_LINES + 1) << "the first few, then one count";
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), 300) << "what could be read is used";
  EXPECT_TRUE(copies_kept().empty()) << "nothing is touched before a write";

  EXPECT_TRUE(saver().change_coin_amount(5));
  ASSERT_EQ(copies_kept().size(), 1u);
  EXPECT_EQ(read((dir / copies_kept()[0]).string()), garbage);
  EXPECT_EQ(stored().get_int("persistent", "coin_amount"), 5);
  EXPECT_EQ(stored().get_int("persistent", "highscore"), 300);
  // Kept once: later writes leave the copy alone and make no more.
  EXPECT_TRUE(saver().change_coin_amount(5));
  EXPECT_EQ(copies_kept().size(), 1u);
}

TEST_F(SaverFileTest, AFileWithAFewBadLinesIsNoReasonForACopy) {
  write(save_path(), "[persistent]\nhighscore=300\ncoin_amount=12\nbroken\n");
  open();
  EXPECT_TRUE(saver().change_coin_amount(1));
  EXPECT_TRUE(copies_kept().empty());
  EXPECT_EQ(stored().get_int("persistent", "highscore"), 300);
}

// A file the game may not read (no permission) is kept beside the new one. Run as an unprivileged
// user in a child process: root reads everything.
TEST_F(SaverFileTest, AFileThatCannotBeReadIsKeptAsideNotReplaced) {
  const std::string secret = "[persistent]\nhighscore=478\n";
  write(save_path(), secret);
  ::chmod(save_path().c_str(), 0);
  ::chmod(dir.c_str(), 0777);
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        open();
        // One line: what is wrong with the file, and what the game does about it.
        size_t about_the_file = 0;
        for (const auto& l : h.tree.console.lines)
          if (l.text.find(save_path()) != std::string::npos) ++about_the_file;
        if (about_the_file != 1 || !h.printed("o arquivo de configuração " + save_path() +
                                              " não pôde ser aberto: Permission denied: uma cópia dele será "
                                              "guardada antes de salvar"))
          std::_Exit(4);
        if (!saver().change_coin_amount(2)) std::_Exit(5);
        if (copies_kept().size() != 1) std::_Exit(6);
        if (stored().get_int("persistent", "coin_amount") != 2) std::_Exit(7);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  ASSERT_EQ(copies_kept().size(), 1u);
  EXPECT_EQ(read((dir / copies_kept()[0]).string()), secret) << "every byte of the unreadable file survives";
}

TEST_F(SaverFileTest, AFailedWriteKeepsTheOldFileAndTheStoreSaysSoOnceAndRetries) {
  write(save_path(), "[persistent]\n\nhighscore=900\n");
  open();
  const std::string old_text = file();
  EXPECT_EQ(drawn_notice(), "");
  // Every write fails, as on a full disk: the kernel refuses file writes past a byte.
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit one_byte = old_limit;
  one_byte.rlim_cur = 1;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &one_byte), 0);
  EXPECT_TRUE(saver().change_coin_amount(4)) << "the change itself happens, in memory";
  EXPECT_TRUE(saver().progress_is_not_saved);
  EXPECT_EQ(file(), old_text);
  EXPECT_EQ(saver().config.get_int("persistent", "coin_amount"), 4);
  EXPECT_EQ(drawn_notice(), "progress not saved");
  saver().change_coin_amount(4);
  saver().unlock_master_mode();
  size_t failures = 0;
  for (const auto& l : h.tree.console.lines)
    if (l.error && l.text.rfind("o progresso não foi salvo: ", 0) == 0) ++failures;
  EXPECT_EQ(failures, 1u) << "one line while it keeps failing";
  EXPECT_EQ(file(), old_text);

  // The next change once there is room again saves everything kept in memory.
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  saver().change_coin_amount(1);
  EXPECT_FALSE(saver().progress_is_not_saved);
  EXPECT_EQ(stored().get_int("persistent", "coin_amount"), 9);
  EXPECT_TRUE(stored().get_bool("master_mode", "is_unlocked"));
  EXPECT_TRUE(h.printed("o progresso voltou a ser salvo em " + save_path()));
  EXPECT_EQ(drawn_notice(), "");
}

TEST_F(SaverFileTest, ARemovedFolderOrAFullDiskFailsTheWriteAndThePlayGoesOn) {
  open();
  spawn();
  fs::remove_all(dir);
  saver().save_game();
  EXPECT_TRUE(saver().progress_is_not_saved);
  EXPECT_TRUE(saver().config.has_section("run_data"));
  h.step(10);  // still playing
  fs::create_directories(dir);

  // A full disk: the kernel's file-size limit refuses the write half-way, as a full disk does.
  write(save_path(), "[persistent]\n\nhighscore=1\n");
  saver().config.set_value("persistent", "note", std::string(64 * 1024, 'x'));
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = saver().write_save_file();
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(file(), "[persistent]\n\nhighscore=1\n");
  EXPECT_TRUE(other_files().empty()) << "no temporary left behind";
  EXPECT_TRUE(saver().write_save_file());
  EXPECT_TRUE(stored().has_section("run_data"));
}

// Something other than a regular file where the save file should be is left exactly as it is, and
// the game plays on with an empty store.
TEST_F(SaverFileTest, AFifoADeviceOrAFolderIsLeftAloneAndNeverWrittenOver) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    std::function<bool(const std::string&)> still_there;
  };
  const Case cases[] = {
      {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
       [](const std::string& p) { return fs::is_fifo(p); }},
      {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
      {"folder", [](const std::string& p) { fs::create_directory(p); },
       [](const std::string& p) { return fs::is_directory(p) && fs::is_empty(p); }},
  };
  for (const Case& c : cases) {
    Harness fresh;
    fresh.tree.console.clear();
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.make(save_path());
    GameSaver& s = *fresh.g().game_saver;
    s.read_save_file(dir.string());
    EXPECT_EQ(s.config.section_count(), 0u) << c.name;
    ASSERT_EQ(fresh.tree.console.lines.size(), 1u) << c.name;
    EXPECT_NE(fresh.tree.console.lines[0].text.find(": o progresso não será salvo"), std::string::npos)
        << fresh.tree.console.lines[0].text;
    EXPECT_TRUE(s.progress_is_not_saved) << c.name;
    s.change_coin_amount(3);
    s.unlock_master_mode();
    EXPECT_TRUE(c.still_there(save_path())) << c.name;
    EXPECT_TRUE(other_files().empty()) << c.name;
    EXPECT_EQ(s.config.get_int("persistent", "coin_amount"), 3) << c.name << ": the store still works";
  }
}

TEST_F(SaverFileTest, ASymlinkedSaveIsWrittenThroughAndTheLinkStays) {
  fs::create_directories(dir / "synced");
  const std::string target = (dir / "synced" / "trapdoor.cfg").string();
  write(target, "[persistent]\n\nhighscore=478\n");
  fs::create_symlink(target, save_path());
  open();
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), 478);
  saver().change_coin_amount(2);
  EXPECT_TRUE(fs::is_symlink(save_path()));
  EXPECT_EQ(read(target), "[persistent]\n\nhighscore=478\ncoin_amount=2\n");
}

TEST_F(SaverFileTest, ATemporaryLeftByAKilledSaveIsIgnoredAndCleanedAtStart) {
  write(save_path(), "[persistent]\n\nhighscore=5\n");
  write(save_path() + ".tmp", "[persistent]\n\nhighscore=");
  open();
  EXPECT_EQ(saver().read_int("persistent", "highscore", 0), 5);
  EXPECT_TRUE(other_files().empty());
}

}  // namespace
}  // namespace game::test
