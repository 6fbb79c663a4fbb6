// Loading and atomic saving of the store on a real file system, each test in a folder of its own.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/config_file.hpp"
#include "engine/console.hpp"

using namespace td;
namespace fs = std::filesystem;

namespace {

// Every test gets a scratch folder and a console that records lines instead of printing them, so a
// test can check both the files left behind and the exact messages. The static helpers read and
// write raw bytes without going through ConfigFile, which keeps the checks independent of the code
// they check.
class ConfigFileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two runs of the test binary apart, and the test name keeps the tests
    // inside one run apart.
    dir_ = fs::temp_directory_path() /
           ("trapdoor_cfg_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    console_.capture = true;
    console_.echo = false;
  }
  void TearDown() override {
    // The error_code overloads do not throw. Write permission is added back first because a test
    // that took it away and stopped early would leave a folder whose entries cannot be deleted.
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  std::string path(const std::string& name = "save-file.cfg") const { return (dir_ / name).string(); }
  static std::string read(const std::string& p) {
    // Binary mode here and in write() keeps each byte as it is, so line ends and NUL bytes can be
    // compared exactly.
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void write(const std::string& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
  }
  // Holds a whole number, a real, a text and a bool over three sections, so a save that mishandles
  // one kind shows up in the text comparison.
  static ConfigFile sample() {
    ConfigFile cfg;
    cfg.set_value("persistent", "highscore", 900);
    cfg.set_value("persistent", "coin_amount", 12);
    cfg.set_value("run_data", "base_fire_cooldown", 0.1615);
    cfg.set_value("run_data", "character_name", "RD-001_Alpha");
    cfg.set_value("master_mode", "is_unlocked", true);
    return cfg;
  }
  // Only the old save file may be in the folder after a failed save: no temporary is left behind.
  std::vector<std::string> folder_entries() const {
    std::vector<std::string> names;
    // directory_iterator gives entries in no set order, hence the sort before names are compared
    // with a list. Only the top level is listed, not what subfolders hold.
    for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  Console console_;
};

}  // namespace

TEST_F(ConfigFileIo, SaveThenLoadGivesTheSameStore) {
  ConfigFile cfg = sample();
  ConfigSaveResult saved = cfg.save(path());
  ASSERT_TRUE(saved) << saved.reason;
  EXPECT_TRUE(saved.reason.empty());
  const std::string text = read(path());
  // The file must hold exactly what to_text() gives; the folder listing below then shows that the
  // temporary file is gone after a good save too.
  EXPECT_EQ(text, cfg.to_text());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"save-file.cfg"}));

  ConfigFile back;
  EXPECT_EQ(back.load(path(), &console_), ConfigLoadResult::ok);
  EXPECT_EQ(back.to_text(), text);
  EXPECT_EQ(back.get_real("run_data", "base_fire_cooldown"), 0.1615);
  EXPECT_TRUE(console_.lines.empty());
}

// Two copies of the game saving at once each write their own temporary file: a save never removes,
// writes into or renames another one's, which would put that copy's empty file in place.
TEST_F(ConfigFileIo, ASaveLeavesEveryOtherTemporaryFileAlone) {
  write(path(), "[old]\nk=1\n");
  // Both foreign names begin like a temporary of this very save file, so a save that used a fixed
  // name or cleaned up by prefix would change the listing or the content checked below.
  write(path("save-file.cfg.tmp"), "another copy's save, half written");
  write(path("save-file.cfg.tmp-99999999-1"), "another copy's save, half written");
  ConfigFile cfg = sample();
  ASSERT_TRUE(cfg.save(path()));
  EXPECT_EQ(read(path()), cfg.to_text());
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"save-file.cfg", "save-file.cfg.tmp", "save-file.cfg.tmp-99999999-1"}));
  EXPECT_EQ(read(path("save-file.cfg.tmp")), "another copy's save, half written");
  EXPECT_NE(ConfigFile::temp_path(path()), ConfigFile::temp_path(path())) << "a fresh name for every save";
}

TEST_F(ConfigFileIo, MissingFileIsAnEmptyStore) {
  // The store starts filled, so zero sections after the load proves that a failed load empties it
  // rather than leaving old values.
  ConfigFile cfg = sample();
  EXPECT_EQ(cfg.load(path(), &console_), ConfigLoadResult::file_not_found);
  EXPECT_EQ(cfg.section_count(), 0u);
  // A missing parent folder counts the same as a missing file. Neither prints a line, since having
  // no save yet is a normal state.
  EXPECT_EQ(cfg.load(path("no/such/folder.cfg"), &console_), ConfigLoadResult::file_not_found);
  EXPECT_TRUE(console_.lines.empty());
}

TEST_F(ConfigFileIo, FolderInPlaceOfTheFileIsAnEmptyStoreAndSaysSo) {
  ConfigFile cfg = sample();
  fs::create_directory(path());  // a folder where the file should be
  EXPECT_EQ(cfg.load(path(), &console_), ConfigLoadResult::not_a_file);
  EXPECT_EQ(cfg.section_count(), 0u);
  ASSERT_EQ(console_.lines.size(), 1u);
  EXPECT_TRUE(console_.lines[0].error);
}

TEST_F(ConfigFileIo, LoadReportsSkippedLinesAndKeepsTheRest) {
  write(path(), "[persistent]\nhighscore=5\ncoin_amount=Vector9(1, 2)\n");
  ConfigFile cfg;
  EXPECT_EQ(cfg.load(path(), &console_), ConfigLoadResult::skipped_lines);
  EXPECT_EQ(cfg.get_int("persistent", "highscore"), 5);
  EXPECT_EQ(console_.texts(),
            (std::vector<std::string>{"linha 3 ignorada no arquivo de configuração: valor em forma desconhecida"}));
}

TEST_F(ConfigFileIo, FailedSaveReportsAndLeavesTheOldFileIntact) {
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> break_it;
    std::string target;
  };
  const std::string old_text = "[persistent]\n\nhighscore=1\n";
  const Case cases[] = {
      {"save file is a folder", [](const std::string&) {}, "folder"},
      {"missing folder", [](const std::string&) {}, "missing"},
  };
  ConfigFile cfg = sample();
  for (auto& c : cases) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string target = path();
    if (c.target == std::string("folder")) {
      // The inner entry makes the folder non-empty, so a plain remove or a rename cannot put a
      // file in its place.
      fs::create_directories(dir_ / "save-file.cfg" / "inside");
    } else if (c.target == std::string("missing")) {
      // The folder "gone" is never created. The unchanged listing below also shows that the save
      // did not create it on its own.
      target = path("gone/save-file.cfg");
    } else {
      write(target, old_text);
    }
    c.break_it(target);
    auto before = folder_entries();
    ConfigSaveResult r = cfg.save(target);
    EXPECT_FALSE(r) << c.name;
    EXPECT_FALSE(r.reason.empty()) << c.name;
    EXPECT_EQ(folder_entries(), before) << c.name;
    if (c.target == std::string("save")) {
      EXPECT_EQ(read(target), old_text) << c.name;
    }
  }
}

// A write that fails half-way (the disk fills up) must not touch the old file. The file-size limit makes
// the kernel refuse writes past a size, the same failure a full disk gives.
TEST_F(ConfigFileIo, WriteFailingHalfWayLeavesTheOldFileIntact) {
  const std::string old_text = "[persistent]\n\nhighscore=1\n";
  write(path(), old_text);
  ConfigFile cfg;
  // 64 KiB of text against a limit of 4096 bytes, so the write starts well and then fails part of
  // the way.
  cfg.set_value("s", "big", std::string(64 * 1024, 'x'));

  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Passing the size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call returns an error that the save can report.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be put back without
  // special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is only stored here and checked after the limit and the handler are restored,
  // because both hold for the whole process, including any test output that goes to a file.
  ConfigSaveResult r = cfg.save(path());
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(r);
  // The reason must name the writing step, which tells this failure apart from one in opening or
  // renaming.
  EXPECT_NE(r.reason.find("escrever"), std::string::npos) << r.reason;
  EXPECT_EQ(read(path()), old_text);
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"save-file.cfg"}));
}

TEST_F(ConfigFileIo, SaveIntoReadOnlyFolderFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string old_text = "[persistent]\n\nhighscore=1\n";
  write(path(), old_text);
  // Read and execute rights still let the old file be found and read, but without write permission
  // no new entry, such as a temporary file, can be made in the folder.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  ConfigSaveResult r = sample().save(path());
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_FALSE(r);
  EXPECT_EQ(read(path()), old_text);
}

// Only a regular file of a sane size is read; anything else is left alone with one line and reads as
// an empty store. A link to an endless device would otherwise be read until memory runs out.
TEST_F(ConfigFileIo, OnlyARegularFileOfSaneSizeIsRead) {
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> make;
    ConfigLoadResult result;
    const char* says;
  };
  // Opening a FIFO for reading normally blocks until a writer comes, so a load that opened it
  // first could hang here. In the last row the comma operator writes a small good file and then
  // yields its path; resize_file stretches it to one byte over the limit, so size alone is the
  // reason to refuse it.
  const Case cases[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, ConfigLoadResult::not_a_file,
       "não é um arquivo comum"},
      {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       ConfigLoadResult::not_a_file, "não é um arquivo comum"},
      {"folder", [](const std::string& p) { fs::create_directory(p); }, ConfigLoadResult::not_a_file,
       "não é um arquivo comum"},
      {"over 4 MB", [](const std::string& p) { fs::resize_file((write(p, "[s]\nk=1\n"), p), ConfigFile::MAX_FILE_BYTES + 1); },
       ConfigLoadResult::too_large, "passa de 4 MB"},
  };
  for (auto& c : cases) {
    // Each case puts a different kind of entry at the same path, so the folder is made anew each
    // round, and the console is cleared to count one line per case.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path());
    console_.clear();
    ConfigFile cfg = sample();
    EXPECT_EQ(cfg.load(path(), &console_), c.result) << c.name;
    EXPECT_EQ(cfg.section_count(), 0u) << c.name;
    ASSERT_EQ(console_.lines.size(), 1u) << c.name;
    EXPECT_NE(console_.lines[0].text.find(c.says), std::string::npos) << console_.lines[0].text;
  }
  // Exactly the limit still loads: the limit is on size, not on a good file's content.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  // "[s]\nk=1\n" takes 8 bytes, so the padding of line breaks brings the file to exactly
  // MAX_FILE_BYTES.
  write(path(), "[s]\nk=1\n" + std::string(ConfigFile::MAX_FILE_BYTES - 8, '\n'));
  ConfigFile cfg;
  EXPECT_EQ(cfg.load(path(), &console_), ConfigLoadResult::ok);
  EXPECT_EQ(cfg.get_int("s", "k"), 1);
}

TEST_F(ConfigFileIo, ASymlinkedSaveIsWrittenThroughToItsTargetAndStaysALink) {
  fs::create_directories(dir_ / "elsewhere");
  const std::string target = path("elsewhere/real.cfg");
  write(target, "[persistent]\n\nhighscore=1\n");
  // A relative link is resolved from the folder that holds the link, not from the working
  // directory; save_target() must do the same to give the path expected below.
  fs::create_symlink("elsewhere/real.cfg", path());  // relative, as a user would make it
  ConfigFile cfg = sample();
  ASSERT_TRUE(cfg.save(path()));
  // is_symlink looks at the entry itself without following it, so a save that renamed its
  // temporary over the link would fail here even with the right content.
  EXPECT_TRUE(fs::is_symlink(path()));
  EXPECT_EQ(read(target), cfg.to_text());
  EXPECT_EQ(ConfigFile::save_target(path()), target);
  // A link whose target does not exist yet creates it.
  fs::remove(target);
  ASSERT_TRUE(cfg.save(path()));
  EXPECT_TRUE(fs::is_symlink(path()));
  EXPECT_EQ(read(target), cfg.to_text());
}

TEST_F(ConfigFileIo, SaveNeverReplacesSomethingThatIsNotARegularFile) {
  // A rename would replace a FIFO without complaint, so the save has to look at the kind of the
  // target before it puts anything there.
  ASSERT_EQ(::mkfifo(path().c_str(), 0644), 0);
  ConfigSaveResult r = sample().save(path());
  EXPECT_FALSE(r);
  EXPECT_NE(r.reason.find("não é um arquivo comum"), std::string::npos) << r.reason;
  EXPECT_TRUE(fs::is_fifo(path()));
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"save-file.cfg"}));
}

TEST_F(ConfigFileIo, AFloodOfBadLinesNamesTheFirstFewThenCountsTheRest) {
  std::string text = "[s]\n";
  for (int i = 0; i < 100000; ++i) text += "garbage\n";
  text += "k=1\n";
  ConfigFile cfg;
  ConfigLoadStats stats;
  // Each bad line is counted even when it is not printed: of 100000, the first ten are named and
  // the closing line counts the other 99990. The header and k=1 are the two lines read.
  EXPECT_EQ(cfg.parse(text, &console_, &stats), 100000u);
  EXPECT_EQ(stats.lines_skipped, 100000u);
  EXPECT_EQ(stats.lines_read, 2u);
  ASSERT_EQ(console_.lines.size(), ConfigFile::MAX_REPORTED_LINES + 1);
  EXPECT_EQ(console_.lines[0].text, "linha 2 ignorada no arquivo de configuração: falta o '=' entre a chave e o valor");
  EXPECT_EQ(console_.lines.back().text, "outras 99990 linhas ignoradas no arquivo de configuração");
  EXPECT_EQ(cfg.get_int("s", "k"), 1);
}

TEST_F(ConfigFileIo, ACopyKeptAsideHoldsEveryByteAndNeverOverwritesAnEarlierOne) {
  // The explicit length is needed because the text starts with a NUL byte, where a plain C string
  // would end. The run of '#' makes the file longer than 64 KiB.
  const std::string damaged = std::string("\x00\xff garbage \x01", 13) + std::string(65536, '#');
  write(path(), damaged);
  std::string reason;
  const std::string first = ConfigFile::keep_copy_aside(path(), reason);
  ASSERT_FALSE(first.empty()) << reason;
  // rfind with position 0 can match only at the start, so this is a prefix test: the copy sits
  // beside the save under its full name plus a suffix.
  EXPECT_EQ(first.rfind(path() + ".unreadable-", 0), 0u) << first;
  EXPECT_EQ(read(first), damaged);
  write(path(), "second damage");
  const std::string second = ConfigFile::keep_copy_aside(path(), reason);
  ASSERT_FALSE(second.empty()) << reason;
  EXPECT_NE(second, first);
  EXPECT_EQ(read(first), damaged);
  EXPECT_EQ(read(second), "second damage");
  // The next save replaces the file, not the copies.
  ASSERT_TRUE(sample().save(path()));
  EXPECT_EQ(read(first), damaged);
  EXPECT_EQ(read(second), "second damage");
}

TEST_F(ConfigFileIo, AStaleTemporaryIsRemovedButNothingElse) {
  write(path(), "[s]\n\nk=1\n");
  write(path("save-file.cfg.tmp"), "[s]\n\nk=");
  write(path("save-file.cfg.tmp-1234-7"), "[s]\n\nk=");
  write(path("settings.cfg.tmp-1234-8"), "[s]\n\nk=");  // another file's
  // Both the plain ".tmp" name and the numbered one go, as they belong to this save file. The
  // settings temporary differs in the name before ".tmp" and stays.
  ConfigFile::remove_stale_temp(path());
  EXPECT_EQ(folder_entries(), (std::vector<std::string>{"save-file.cfg", "settings.cfg.tmp-1234-8"}));
  // The folder is empty, so a plain remove() would delete it; it survives only if the cleanup
  // checks the kind of entry as well as the name.
  fs::create_directory(path("save-file.cfg.tmp"));  // not ours to remove
  ConfigFile::remove_stale_temp(path());
  EXPECT_TRUE(fs::is_directory(path("save-file.cfg.tmp")));
}
