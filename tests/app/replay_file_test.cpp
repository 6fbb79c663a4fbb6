/*
 * Checks the text form of a replay by writing it and reading it back. The header helper supplies a
 * valid start, the line writers add frames of input after it, and parse_replay must rebuild the
 * same values or refuse the text with an exact message. The first and third tests cover what is
 * accepted, the second the escaping of strings alone, and the last the refusals. The tests share
 * no state beyond the text that the helper builds afresh on each call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/replay_file.hpp"
#include "app/version.hpp"

namespace trapdoor {
namespace {

using T = td::InputEvent::Type;

std::string header() {
  Replay r;
  r.seed = 77;
  // Larger than the greatest signed 64-bit value, 9223372036854775807, so reading it as a signed
  // number would fail the test.
  r.entropy = 12345678901234567890u;
  r.character = "RD-001_Alpha";
  r.level = 3;
  r.files.push_back({"save-file.cfg", std::string("[persistent]\ncoin_amount=5\n")});
  // A file with no text at all, which must read back as nullopt and not as an empty string.
  r.files.push_back({"settings.cfg", std::nullopt});
  return replay_header_text(r);
}

TEST(ReplayFile, EveryEventReadsBackAsTheGameSawIt) {
  // The fractions are chosen to need many digits: 11.0 / 3.0 has no finite decimal form, so a
  // writer that rounded to a few places would fail the exact comparisons below.
  std::vector<td::InputEvent> events = {
      td::InputEvent::action_event("attack", true),
      td::InputEvent::action_event("ui_left", true, 0.3371234567891, 0),
      td::InputEvent::action_event("enter", true, 1.0, td::InputEvent::MOD_ALT),
      td::InputEvent::action_event("attack", false),
      td::InputEvent::touch(T::TouchDown, 2, {10.25, 359.5}),
      td::InputEvent::touch(T::TouchMove, 2, {11.0 / 3.0, 200}, {-0.1, 7}),
      td::InputEvent::touch(T::TouchUp, 2, {-4, 400}),  // off the screen: the letterbox
      td::InputEvent::mouse(T::MouseMove, {0.1, 0.2}),
      td::InputEvent::mouse(T::MouseDown, {639.999, 0}),
      td::InputEvent::text("a b\\c\b\n\xC3\xA9"),
      td::InputEvent::text(""),
      td::InputEvent::key_press(td::Key::F9),
      td::InputEvent::pad_press(td::PadButton::A),
  };
  std::string text = header();
  uint64_t frame = 1;
  for (const td::InputEvent& e : events) {
    // The recorder's quick way writes the very line the general one does.
    std::string quick;
    // The line is appended, so the string has to start empty for the comparison with event_line to
    // hold.
    append_event_line(quick, frame, e);
    EXPECT_EQ(quick, event_line(frame, e));
    // The frame moves on only here, after both writers have used it, so event i lands on frame i +
    // 1.
    text += event_line(frame++, e);
  }
  // The 13 events took frames 1 to 13, so these three lines all fall on frame 14: several lines
  // may share a frame, and they keep their written order.
  text += focus_line(frame, false) + pads_line(frame, 2, 3) + focus_line(frame, true);
  Replay r;
  std::string error;
  ASSERT_TRUE(parse_replay(text, r, error)) << error;
  ASSERT_EQ(r.events.size(), events.size() + 3);
  for (size_t i = 0; i < events.size(); ++i) {
    const td::InputEvent& want = events[i];
    const td::InputEvent& got = r.events[i].event;
    SCOPED_TRACE(event_line(i + 1, want));
    EXPECT_EQ(r.events[i].frame, i + 1);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.action, want.action);
    EXPECT_EQ(got.pressed, want.pressed);
    EXPECT_EQ(got.strength, want.strength);  // exactly: the same bits
    EXPECT_EQ(got.modifiers, want.modifiers);
    EXPECT_EQ(got.finger, want.finger);
    EXPECT_EQ(got.position.x, want.position.x);
    EXPECT_EQ(got.position.y, want.position.y);
    EXPECT_EQ(got.relative.x, want.relative.x);
    EXPECT_EQ(got.relative.y, want.relative.y);
    EXPECT_EQ(got.code, want.code);
  }
  EXPECT_EQ(r.events[events.size()].focus, std::optional<bool>(false));
  EXPECT_EQ(r.events[events.size() + 1].pads, std::optional<int>(2));
  EXPECT_EQ(r.events[events.size() + 2].focus, std::optional<bool>(true));
  EXPECT_EQ(r.seed, std::optional<uint64_t>(77));
  EXPECT_EQ(r.entropy, 12345678901234567890u);
  EXPECT_EQ(r.level, std::optional<int>(3));
  EXPECT_EQ(r.character, "RD-001_Alpha");
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(r.files[0].text, std::optional<std::string>("[persistent]\ncoin_amount=5\n"));
  EXPECT_FALSE(r.files[1].text);
  // No end line was written, so the replay parses but has no end frame.
  EXPECT_FALSE(r.end_frame);
}

TEST(ReplayFile, EscapedTextComesBackByteForByte) {
  std::string all;
  // The counter is an int because an 8-bit char could never reach 256 and the loop would not end.
  // The string holds every byte value, the zero byte included.
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  for (const std::string& s : {std::string(), std::string("\\e"), std::string(" "), all}) {
    const std::string e = escape_text(s);
    // Spaces separate the fields of a line and a newline ends it, so neither may survive escaping.
    EXPECT_EQ(e.find(' '), std::string::npos);
    EXPECT_EQ(e.find('\n'), std::string::npos);
    std::string back;
    ASSERT_TRUE(unescape_text(e, back));
    EXPECT_EQ(back, s);
  }
  std::string out;
  // In order: a backslash with nothing after it, an unknown escape letter, one hex digit where two
  // are needed, and two characters that are not hex digits.
  for (const char* bad : {"\\", "a\\q", "\\x4", "\\xZZ"}) EXPECT_FALSE(unescape_text(bad, out)) << bad;
}

TEST(ReplayFile, DigestsRunsAndTheEndAreRead) {
  // The digest text contains spaces itself, so it must be taken whole as the rest of its line.
  std::string text = header() + digest_line(60, "00ff 12 3.0,4.0 5 6") + run_line({61, "Fish", 2, true}) +
                     event_line(70, td::InputEvent::action_event("attack", true)) + end_line(90, "closed");
  Replay r;
  std::string error;
  ASSERT_TRUE(parse_replay(text, r, error)) << error;
  ASSERT_EQ(r.digests.size(), 1u);
  EXPECT_EQ(r.digests[0].frame, 60u);
  EXPECT_EQ(r.digests[0].text, "00ff 12 3.0,4.0 5 6");
  ASSERT_EQ(r.runs.size(), 1u);
  EXPECT_EQ(r.runs[0].character, "Fish");
  EXPECT_EQ(r.runs[0].level, 2);
  EXPECT_TRUE(r.runs[0].master_mode);
  EXPECT_EQ(r.end_frame, std::optional<uint64_t>(90));
  // The end line counts too: the last input is on frame 70, yet the last frame is 90.
  EXPECT_EQ(r.last_frame, 90u);
}

TEST(ReplayFile, WhatCannotBePlayedIsRefusedWithItsLine) {
  const std::string ok = header();
  struct Case {
    std::string text;
    std::string error;
  };
  // Built from the running version so that the cases using it pass the version check and fail on a
  // later line.
  const std::string game_line = "game " + std::string(GAME_VERSION) + "\n";
  const Case cases[] = {
      {"", "the file is empty"},
      {ok.substr(0, ok.size() - 3), "truncated: line 8 is cut short"},
      {ok.substr(0, ok.find("begin")), "truncated: the header ends before its 'begin' line"},
      {"hello\n", "line 1: not a trapdoor replay"},
      {"trapdoor-replay 2\n", "line 1: replay format 2, this game reads format 1"},
      {"trapdoor-replay 1\ngame 0.1\n", "line 2: recorded by trapdoor 0.1, this is trapdoor " + std::string(GAME_VERSION)},
      {"trapdoor-replay 1\n" + game_line + "begin\n", "line 3: the header lacks its game, seed, entropy or switches line"},
      {ok + "0 press attack\n", "line 9: expected a frame number from 1, got '0'"},
      {ok + "5 press\n", "line 9: expected an action after press"},
      {ok + "5 press attack 2\n", "line 9: unexpected '2' after the action"},
      {ok + "5 touch down 40 1 1\n", "line 9: expected a finger index from 0 to 31"},
      {ok + "5 mouse move nan 1\n", "line 9: expected x and y"},
      {ok + "5 fly away\n", "line 9: unknown line kind 'fly'"},
      {ok + "\n", "line 9: empty line"},
      {ok + "9 end quit\n10 press attack\n", "line 10: a line after the end line"},
      {"trapdoor-replay 1\n" + game_line + "seed 1\nentropy 2\nswitches touch=0 test-mode=0 master-mode=0 continue=0 level=- character=-\n"
       "file ../save-file.cfg x\nbegin\n",
       "line 6: '../save-file.cfg' is not a file name of the data folder"},
  };
  for (const Case& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(parse_replay(c.text, r, error)) << c.text;
    // The whole message is compared, so a change to its wording or line number in the parser must
    // be made in the table too.
    EXPECT_EQ(error, c.error) << c.text;
  }
}

}  // namespace
}  // namespace trapdoor
