// The program's own pieces, headless: the command line, input scripts and the frame loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/command_line.hpp"
#include "app/input_script.hpp"
#include "app/run_loop.hpp"
#include "app/start_checks.hpp"
#include "engine/null_render_backend.hpp"
#include "engine/scene_tree.hpp"

using namespace trapdoor;

namespace {

// The list holds what follows the program's name, so a test never passes argv[0]; the web main()
// likewise starts collecting at argv[1].
CommandLine parse(std::vector<std::string> args) { return parse_command_line(args); }

}  // namespace

// Both spellings of a value go through here: as the next argument (--data-dir /tmp/d) and after an
// equals sign (--asset-dir=/tmp/a). Bare switches stand between valued options, so a switch that
// swallowed its neighbour would upset the values checked below.
TEST(CommandLine, EveryOption) {
  CommandLine cl = parse({"--touch", "--test-mode", "--data-dir", "/tmp/d", "--asset-dir=/tmp/a", "--seed", "42",
                          "--headless", "--frames=10", "--screenshot", "s.png", "--input-script", "in.txt",
                          "--level", "60", "--character", "Fish", "--master-mode", "--dump-map"});
  // ASSERT rather than EXPECT: the option values mean something once the outcome is Run, and on
  // failure the parser's own message is printed.
  ASSERT_EQ(cl.outcome, CommandLine::Outcome::Run) << cl.error;
  const GameOptions& o = cl.options;
  EXPECT_TRUE(o.touch && o.test_mode && o.headless && o.master_mode && o.dump_map);
  EXPECT_EQ(o.data_dir, "/tmp/d");
  EXPECT_EQ(o.asset_dir, "/tmp/a");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.frames, 10u);
  EXPECT_EQ(o.screenshot_path, "s.png");
  EXPECT_EQ(o.input_script_path, "in.txt");
  EXPECT_EQ(o.level, 60);
  EXPECT_EQ(o.character, "Fish");

  CommandLine plain = parse({});
  EXPECT_EQ(plain.outcome, CommandLine::Outcome::Run);
  // With no arguments these must convert to false, which is how an option that was not given is
  // told from one that was.
  EXPECT_FALSE(plain.options.headless || plain.options.seed || plain.options.frames || plain.options.level);
  // The 3 is consumed as the value of --frames, and the unknown option after --help does not turn
  // the outcome into an error.
  EXPECT_EQ(parse({"--frames", "3", "--help", "--bogus"}).outcome, CommandLine::Outcome::Help);
}

// The expected text is searched for inside the message, so it may be just its telling part, as
// with the roster list cut after its first name. The long --seed value is beyond what 64 bits can
// hold: it has to be refused, not wrapped round to some other seed. An equals sign with nothing
// after it counts as an empty value, which --data-dir refuses.
TEST(CommandLine, ErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string expect;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"level"}, "unexpected argument 'level'"},
      {{"--frames"}, "--frames needs a value (N)"},
      {{"--frames", "0"}, "--frames needs a whole number >= 1, got '0'"},
      {{"--frames", "ten"}, "--frames needs a whole number >= 1, got 'ten'"},
      {{"--seed", "-1"}, "--seed needs a whole number >= 0, got '-1'"},
      {{"--seed", "99999999999999999999999"}, "--seed needs a whole number"},
      {{"--level", "13"}, "--level needs a level: 1 to 12, 50 or 60, got '13'"},
      {{"--character", "Nobody"}, "--character needs a roster character (one of: RD-001_Alpha,"},
      {{"--touch=yes"}, "--touch takes no value"},
      {{"--data-dir="}, "--data-dir needs a folder"},
  };
  for (const Case& c : cases) {
    CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.outcome, CommandLine::Outcome::Error) << c.expect;
    EXPECT_NE(cl.error.find(c.expect), std::string::npos) << "wanted: " << c.expect << "\ngot: " << cl.error;
  }
}

TEST(CommandLine, CharacterNamesInAnyLetterCaseGiveTheRosterSpelling) {
  for (const char* typed : {"fish", "FISH", "Fish", "rd-001_alpha", "Rd-001_ALPHA"}) {
    CommandLine cl = parse({"--character", typed});
    ASSERT_EQ(cl.outcome, CommandLine::Outcome::Run) << typed << ": " << cl.error;
    EXPECT_TRUE(cl.options.character == "Fish" || cl.options.character == "RD-001_Alpha") << cl.options.character;
    // The check above accepts either roster name, so the length ties the result to what was typed:
    // 4 characters for Fish, 12 for RD-001_Alpha. "FISH" answered with RD-001_Alpha would fail
    // here.
    EXPECT_EQ(cl.options.character.size(), std::string(typed).size());
  }
  EXPECT_EQ(parse({"--character=fISh"}).options.character, "Fish");
  // A wrong name: the roster once, the typed name once.
  CommandLine bad = parse({"--character", "fsh"});
  ASSERT_EQ(bad.outcome, CommandLine::Outcome::Error);
  // Counts the places where the text occurs in the message, letter case included: after a hit the
  // search resumes one character further on. "Fish" therefore does not match the quoted 'fsh', and
  // the quotes in "'fsh'" pin the echo of the typed name.
  auto count = [&](const std::string& what) {
    size_t n = 0;
    for (size_t at = bad.error.find(what); at != std::string::npos; at = bad.error.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Fish"), 1u) << bad.error;
  EXPECT_EQ(count("'fsh'"), 1u) << bad.error;
  EXPECT_EQ(count("RD-001_Alpha"), 1u) << bad.error;
}

TEST(CommandLine, HelpWinsWhereverItStandsAndTakesNoValue) {
  // Errors met before --help must not end the parse early, and --help after --frames must not be
  // taken as its value. The first list spells out its type because a range-for cannot deduce one
  // from nested braces alone; the lists after it convert to that type.
  for (std::vector<std::string> args : {std::vector<std::string>{"--help", "--bogus"}, {"--bogus", "--help"},
                                        {"--frames", "--help"}, {"--level", "99", "stray", "--help"}})
    EXPECT_EQ(parse(args).outcome, CommandLine::Outcome::Help) << args[0];
  // Here --help and the switches are refused for carrying a value, even an empty one as in
  // --dump-map=. The last two rows check the echo of odd input: control bytes come out as visible
  // text such as \x1b, and a value of 100000 bytes is cut to its first 64 with the full size
  // named.
  const struct {
    std::vector<std::string> args;
    std::string expect;
  } refused[] = {
      {{"--help=1"}, "--help takes no value"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--dump-map="}, "--dump-map takes no value"},
      {{std::string("--\x1b]0;pwned\x07")}, "unknown option '--\\x1b]0;pwned\\x07'"},
      {{"--character", std::string(100000, 'Z')}, "got '" + std::string(64, 'Z') + "... (100000 bytes)'"},
  };
  for (const auto& c : refused) {
    CommandLine cl = parse(c.args);
    EXPECT_EQ(cl.outcome, CommandLine::Outcome::Error) << c.expect;
    EXPECT_NE(cl.error.find(c.expect), std::string::npos) << "wanted: " << c.expect << "\ngot: " << cl.error;
    // The roster list is part of the --character message, so the limit leaves room for it while
    // still catching a 100000-byte value quoted whole.
    EXPECT_LT(cl.error.size(), 400u) << "the message quotes the value once, cut";
  }
}

TEST(CommandLine, HelpListsEveryOption) {
  // Looks for the spelling of the option anywhere in the text, so the wording and layout of the
  // help can change freely.
  std::string help = usage_text("trapdoor");
  for (const char* opt : {"--touch", "--test-mode", "--data-dir", "--asset-dir", "--seed", "--headless", "--frames",
                          "--screenshot", "--input-script", "--level", "--character", "--master-mode", "--dump-map",
                          "--help"})
    EXPECT_NE(help.find(opt), std::string::npos) << opt;
}

TEST(InputScript, ParsesActionsAndTouchesInFrameOrder) {
  InputScript s;
  std::string err;
  // The script is out of frame order on purpose: its frames run 3, 2, 3, 2. Parsing has to sort by
  // frame and keep the file order within a frame, or the press and release of frame 3 could swap
  // and leave the action held.
  ASSERT_TRUE(s.parse("# header\n\n3 press attack   # trailing\n2 touch down 1 10.5 20\n3 release attack\n"
                      "2 touch move 1 12.5 25\n",
                      err))
      << err;
  const auto& ev = s.events();
  ASSERT_EQ(ev.size(), 4u);
  // Frame 2's two lines first, each frame in file order.
  EXPECT_EQ(ev[0].frame, 2u);
  EXPECT_EQ(ev[0].event.type, td::InputEvent::Type::TouchDown);
  EXPECT_EQ(ev[0].event.finger, 1);
  EXPECT_EQ(ev[0].event.position, (td::Vec2{10.5, 20}));
  EXPECT_EQ(ev[1].event.type, td::InputEvent::Type::TouchMove);
  // The script gives absolute positions; the movement is worked out from the finger's previous
  // one: 12.5 - 10.5 = 2 and 25 - 20 = 5.
  EXPECT_EQ(ev[1].event.relative, (td::Vec2{2, 5}));
  EXPECT_EQ(ev[2].event.action, "attack");
  EXPECT_TRUE(ev[2].event.pressed);
  EXPECT_FALSE(ev[3].event.pressed);
  EXPECT_EQ(ev[3].line, 5);
}

TEST(InputScript, MouseLinesArePointerEventsNotFingers) {
  InputScript s;
  std::string err;
  // Mouse lines carry no finger number, just x and y, and fractions of a pixel are kept.
  ASSERT_TRUE(s.parse("4 mouse move 100 50\n5 mouse down 101 51\n6 mouse up 300.5 52\n", err)) << err;
  const auto& ev = s.events();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].event.type, td::InputEvent::Type::MouseMove);
  EXPECT_EQ(ev[1].event.type, td::InputEvent::Type::MouseDown);
  EXPECT_EQ(ev[2].event.type, td::InputEvent::Type::MouseUp);
  EXPECT_EQ(ev[2].event.position, (td::Vec2{300.5, 52}));
  for (const auto& e : ev) EXPECT_FALSE(e.event.is_touch());
}

TEST(InputScript, TextLinesAreTypedCharactersWithBackspaceWrittenAsBackslashB) {
  InputScript s;
  std::string err;
  // In the script the backspace is two characters, a backslash and a b. The parser turns them into
  // the single control character, so the second event holds two characters: backspace and 5.
  ASSERT_TRUE(s.parse("3 text 12\n4 text \\b5\n", err)) << err;
  const auto& ev = s.events();
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].event.type, td::InputEvent::Type::Text);
  EXPECT_EQ(ev[0].event.action, "12");
  EXPECT_EQ(ev[1].event.action, "\b5");
  std::string bad;
  EXPECT_FALSE(s.parse("3 text\n", bad));
  EXPECT_NE(bad.find("expected '<frame> text <characters>'"), std::string::npos) << bad;
}

TEST(InputScript, KeyLinesNameAKeyGoingDown) {
  InputScript s;
  std::string err;
  ASSERT_TRUE(s.parse("2 key LeftShift\n2 key F5\n", err)) << err;
  const auto& ev = s.events();
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].event.type, td::InputEvent::Type::KeyPress);
  EXPECT_EQ(ev[0].event.code, static_cast<int>(td::Key::LeftShift));
  EXPECT_EQ(ev[1].event.code, static_cast<int>(td::Key::F5));
  // Each parse overwrites err, so after the loop it holds the message for the last line, "1 key A
  // B", and that is the one checked next. The unknown name is parsed again afterwards to see its
  // own message.
  for (const char* line : {"1 key Shift\n", "1 key\n", "1 key A B\n"}) EXPECT_FALSE(s.parse(line, err)) << line;
  EXPECT_NE(err.find("line 1: expected '<frame> key <key name>'"), std::string::npos) << err;
  EXPECT_FALSE(s.parse("1 key Shift\n", err));
  EXPECT_NE(err.find("unknown key 'Shift'"), std::string::npos) << err;
}

TEST(InputScript, FocusLinesLetGoOfKeysAndReachTheInput) {
  InputScript s;
  std::string err;
  ASSERT_TRUE(s.parse("1 press attack\n3 focus lost\n5 focus gained\n", err)) << err;
  td::Input input;
  std::vector<bool> focus, held, lost;
  // The script's events for a frame go in before begin_frame for that frame, which makes them
  // visible in it: the press of frame 1 already shows at index 0. Swapping the two calls would
  // shift the results by a frame.
  for (uint64_t f = 1; f <= 6; ++f) {
    s.apply(f, input);
    input.begin_frame(f);
    focus.push_back(input.has_focus());
    held.push_back(input.is_action_pressed("attack"));
    lost.push_back(input.focus_just_lost());
  }
  EXPECT_EQ(focus, (std::vector<bool>{true, true, false, false, true, true}));
  // The script has no release line: losing focus at frame 3 lets go of the action. Getting focus
  // back at frame 5 does not press it again; that would take a new press.
  EXPECT_EQ(held, (std::vector<bool>{true, true, false, false, false, false}));
  // The loss is reported for one frame, frame 3, although the focus stays away through frame 4.
  EXPECT_EQ(lost, (std::vector<bool>{false, false, true, false, false, false}));
  InputScript bad;
  EXPECT_FALSE(bad.parse("2 focus away\n", err));
  EXPECT_NE(err.find("line 1: expected '<frame> focus lost|gained'"), std::string::npos) << err;
}

TEST(InputScript, MalformedLinesNameTheirLine) {
  // Two rows depend on how C++ builds strings. The zero byte is added as a char, because a literal
  // converted to std::string would end there. The byte-order mark is a literal of its own, because
  // a hex escape takes in the hex digits that follow it and would swallow the 1. The megabyte word
  // is 1 << 20 = 1048576 bytes, the size its message names.
  struct Case {
    std::string text, expect;
  } cases[] = {
      {"1 press attack\n2 prss attack\n", "line 2: expected press, release, touch, mouse, text, key or focus, got 'prss'"},
      {"0 press attack\n", "line 1: expected a frame number from 1, got '0'"},
      {"x press attack\n", "line 1: expected a frame number from 1, got 'x'"},
      {"-3 press attack\n", "line 1: expected a frame number"},
      {"\n\n5\n", "line 3: expected press, release, touch, mouse, text, key or focus after the frame number"},
      {"5 press\n", "line 1: expected '<frame> press <action>'"},
      {"5 release attack now\n", "line 1: expected '<frame> release <action>'"},
      {"5 press atack\n", "line 1: unknown action 'atack'"},
      {"5 touch tap 0 1 1\n", "line 1: expected down, up or move after touch, got 'tap'"},
      {"5 touch down 0 1\n", "line 1: expected '<frame> touch down|up|move <finger> <x> <y>'"},
      {"5 touch down -1 1 1\n", "line 1: expected a finger index from 0 to 31, got '-1'"},
      {"5 touch down 0 left 1\n", "line 1: expected x and y in screen pixels"},
      {"5 touch down 0 nan 1\n", "line 1: expected x and y in screen pixels"},
      {"1 touch down 0 -1e308 -1e308\n", "line 1: x and y must lie on the 640 x 360 screen, got '-1e308 -1e308'"},
      {"1 touch down 0 5 5\n2 touch move 0 1e308 1e308\n", "line 2: x and y must lie on the 640 x 360 screen"},
      {"1 touch down 0 640.5 0\n", "line 1: x and y must lie on the 640 x 360 screen"},
      {"1 touch down 0 0 -0.5\n", "line 1: x and y must lie on the 640 x 360 screen"},
      // What is echoed is cut and escaped: no terminal control reaches stderr raw.
      {std::string("1 pr\x1b[2J") + '\0' + "ss attack\n", "line 1: expected press, release, touch, mouse, text, key or focus, got 'pr\\x1b[2J\\x00ss'"},
      {"1 " + std::string(1 << 20, 'p') + " attack\n", "got '" + std::string(64, 'p') + "... (1048576 bytes)'"},
      // A byte-order mark is skipped: line 1 is read from its first real character.
      {"\xEF\xBB\xBF" "1 prss attack\n", "line 1: expected press, release, touch, mouse, text, key or focus, got 'prss'"},
      {"5 mouse click 1 1\n", "line 1: expected down, up or move after mouse, got 'click'"},
      {"5 mouse down 0 1 1\n", "line 1: expected '<frame> mouse down|up|move <x> <y>'"},
      {"5 mouse move 700 10\n", "line 1: x and y must lie on the 640 x 360 screen, got '700 10'"},
  };
  for (const Case& c : cases) {
    InputScript s;
    std::string err;
    EXPECT_FALSE(s.parse(c.text, err)) << c.text;
    EXPECT_NE(err.find(c.expect), std::string::npos) << "wanted: " << c.expect << "\ngot: " << err;
    EXPECT_TRUE(s.events().empty());
  }
}

namespace {

// Records, per frame, what the tree's input says about "attack" and finger 0 during _process.
struct Probe : td::Node {
  struct Seen {
    uint64_t frame;
    bool pressed, just_pressed, just_released, finger;
  };
  // Belongs to the test, not to the node, and has to stay alive while frames run.
  std::vector<Seen>* log;
  // Zero means the probe does not quit; frames count from 1, so no frame matches it.
  uint64_t quit_at = 0;
  explicit Probe(std::vector<Seen>* l) : td::Node("Probe"), log(l) {}
  void _process(double) override {
    td::SceneTree* t = get_tree();
    // Logged before the requests below, so the frame that quits or asks for a replay still leaves
    // its entry.
    log->push_back({t->frame_count, t->input.is_action_pressed("attack"), t->input.is_action_just_pressed("attack"),
                    t->input.is_action_just_released("attack"), t->input.is_touch_down(0)});
    if (quit_at && t->frame_count == quit_at) t->quit(3);
    if (watch_at && t->frame_count == watch_at) t->watch_request = "runs/that.replay";
  }
  // Works like quit_at, with zero for off, but sets the tree's watch request instead of quitting.
  uint64_t watch_at = 0;
};

}  // namespace

TEST(RunLoop, ScriptEventsLandBeforeTheirFrame) {
  td::SceneTree tree;
  std::vector<Probe::Seen> log;
  tree.root()->make_child<Probe>(&log);
  InputScript script;
  std::string err;
  ASSERT_TRUE(script.parse("3 press attack\n6 release attack\n4 touch down 0 5 5\n5 touch up 0 5 5\n", err));
  td::NullRenderBackend renderer;
  LoopConfig cfg;
  cfg.renderer = &renderer;
  // Nothing in this tree quits, so the frame limit ends the loop. Eight frames go past the last
  // event, at frame 6, which lets the script report itself finished.
  cfg.max_frames = 8;
  cfg.script = &script;
  LoopResult r = run_loop(tree, cfg);
  EXPECT_EQ(r.frames, 8u);
  // Without a frame_dt callback no display time is shared out: one picture goes with one frame.
  EXPECT_EQ(renderer.frames_rendered, 8u);
  ASSERT_EQ(log.size(), 8u);
  for (const auto& s : log) {
    EXPECT_EQ(s.pressed, s.frame >= 3 && s.frame < 6) << s.frame;
    EXPECT_EQ(s.just_pressed, s.frame == 3) << s.frame;
    EXPECT_EQ(s.just_released, s.frame == 6) << s.frame;
    EXPECT_EQ(s.finger, s.frame == 4) << s.frame;
  }
  EXPECT_TRUE(script.finished());
}

TEST(RunLoop, StopsWhenTheGameQuitsOrTheWindowCloses) {
  td::SceneTree tree;
  std::vector<Probe::Seen> log;
  // Neither a frame limit nor a poll callback is set below, so the probe's quit at frame 4 is what
  // ends this run; its argument, 3, becomes the exit code.
  tree.root()->make_child<Probe>(&log)->quit_at = 4;
  LoopConfig cfg;
  LoopResult r = run_loop(tree, cfg);
  EXPECT_EQ(r.frames, 4u);
  EXPECT_EQ(tree.exit_code, 3);

  td::SceneTree other;
  int polls = 0;
  // True for the first two polls and false on the third, so the loop gets two pictures. The first
  // reports 0.5 s, worth 30 frames but capped; the second reports 0.01 s, less than one frame of
  // about 0.0167 s. The callbacks hold references to the locals, which must outlive run_loop.
  cfg.poll_events = [&polls] { return ++polls < 3; };
  std::vector<double> dts = {0.5, 0.01};
  size_t asked = 0;
  cfg.frame_dt = [&] { return dts[asked++ % 2]; };
  r = run_loop(other, cfg);
  EXPECT_TRUE(r.window_closed);
  // A long stall catches up a capped number of whole frames; a short picture runs none.
  EXPECT_EQ(r.frames, static_cast<uint64_t>(MAX_CATCH_UP_FRAMES));
  // Every frame is 1/60 s with one physics tick, whatever the display's time.
  EXPECT_EQ(other.physics_tick_count, r.frames);
  EXPECT_DOUBLE_EQ(other.last_dt, td::SceneTree::PHYSICS_DT);
}

TEST(RunLoop, AScreensWatchEndsTheSessionAfterItsFrameEvenAmidCatchUp) {
  td::SceneTree tree;
  std::vector<Probe::Seen> log;
  tree.root()->make_child<Probe>(&log)->watch_at = 3;
  LoopConfig cfg;
  cfg.poll_events = [] { return true; };
  cfg.frame_dt = [] { return 1.0; };  // every picture a stall: eight frames due each time
  LoopResult r = run_loop(tree, cfg);
  // The first picture has eight frames due; the request made in frame 3 drops the other five. The
  // request stays in the tree, where the caller can read it once the loop has returned.
  EXPECT_EQ(r.frames, 3u);
  EXPECT_FALSE(r.window_closed);
  EXPECT_EQ(tree.watch_request, "runs/that.replay");
}

TEST(RunLoop, SpendsTheDisplaysTimeInWholeFrames) {
  struct Case {
    std::vector<double> elapsed;
    std::vector<int> due;
  };
  const double f = td::SceneTree::PHYSICS_DT;
  // Take the 40 Hz row: 1.5 frames of time give one frame and carry 0.5; the next 1.5 make 2.0, so
  // two are due. In the last row one second is worth 60 frames, and the following picture still
  // gets a single frame because the excess was not carried over.
  const Case cases[] = {
      {{f, f, f}, {1, 1, 1}},                      // a 60 Hz display: one frame each
      {{f / 2, f / 2, f / 2, f / 2}, {0, 1, 0, 1}},  // 120 Hz: every second picture
      {{f * 1.5, f * 1.5}, {1, 2}},                // 40 Hz: the rest carries over
      {{f * 0.99999, f}, {1, 1}},                  // a measured 1/60 s a hair short is one frame
      {{0.0, -1.0}, {0, 0}},                       // no time, or a clock that went back
      {{1.0, f}, {MAX_CATCH_UP_FRAMES, 1}},        // a stall: capped, the rest let go
  };
  for (const Case& c : cases) {
    // frames_due reads and updates carry, so it has to live across the pictures of one case and
    // start from zero for the next. The web page keeps it in Page for the same reason.
    double carry = 0;
    std::vector<int> got;
    for (double e : c.elapsed) got.push_back(frames_due(e, carry));
    EXPECT_EQ(got, c.due);
  }
}

TEST(CommandLine, ContinueAsksForTheSavedRunAndTakesNoValue) {
  EXPECT_TRUE(parse({"--continue"}).options.continue_saved_run);
  EXPECT_FALSE(parse({}).options.continue_saved_run);
  CommandLine with_value = parse({"--continue=yes"});
  EXPECT_EQ(with_value.outcome, CommandLine::Outcome::Error);
  // Compared whole, unlike the substring checks above: the message must hold nothing more.
  EXPECT_EQ(with_value.error, "--continue takes no value");
}

// The program finds its art from where it lies: beside it in a build folder or an unpacked zip,
// in ../share/games/trapdoor when installed as /usr/games/trapdoor, and names the first place
// when neither is there.
TEST(StartChecks, AssetFolderIsFoundFromTheProgramsOwnPlace) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(::testing::TempDir()) / "trapdoor_asset_places";
  // Clears what an interrupted run may have left: a stale data folder under usr/games would win
  // over the share folder and break the second case.
  fs::remove_all(root);
  const fs::path build = root / "build" / "release";
  const fs::path usr = root / "usr";
  const fs::path bare = root / "bare";
  fs::create_directories(build / "data");
  fs::create_directories(usr / "games");
  fs::create_directories(usr / "share" / "games" / "trapdoor");
  fs::create_directories(bare);
  struct Case {
    fs::path program_folder;
    fs::path expected;
  } cases[] = {
      {build, build / "data"},
      {usr / "games", usr / "share" / "games" / "trapdoor"},
      {bare, bare / "data"},
  };
  for (const Case& c : cases) {
    // The program folder is given with and without a closing slash and must lead to the same text.
    // Paths are compared as strings, so the installed case must come back with its ".." resolved:
    // usr/games/../share/games/trapdoor as usr/share/games/trapdoor.
    EXPECT_EQ(installed_asset_dir(c.program_folder.string() + "/"), c.expected.lexically_normal().string())
        << c.program_folder;
    EXPECT_EQ(installed_asset_dir(c.program_folder.string()), c.expected.lexically_normal().string())
        << c.program_folder;
  }
  // Both present: the folder beside the program wins, so a build tree under /usr/games still runs
  // its own art.
  fs::create_directories(usr / "games" / "data");
  EXPECT_EQ(installed_asset_dir((usr / "games").string() + "/"), (usr / "games" / "data").string());
  // With no program folder known, the answer is relative to the working directory, without a
  // leading slash that would point at the root.
  EXPECT_EQ(installed_asset_dir(""), "data");
  fs::remove_all(root);
}
