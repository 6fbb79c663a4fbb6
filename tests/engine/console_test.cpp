/*
 * Checks that a console writes to the right stream and, on request, remembers what it wrote. Two
 * switches act independently: capture keeps lines in memory, echo lets them reach the process
 * streams. Output is read back through GoogleTest's stream capture, which has to start before the
 * first print.
 */
#include "engine/console.hpp"

#include <gtest/gtest.h>

using namespace td;

// print goes to standard output and printerr to the error stream, each as one UTF-8 line; a
// capturing console also keeps every line, marked by stream, in order, and tells its listener.
TEST(Console, LinesGoToTheirStreamAndToTheCaptureSink) {
  Console console;
  console.capture = true;
  std::vector<std::string> heard;
  console.listener = [&heard](const Console::Line& l) { heard.push_back((l.error ? "E:" : "O:") + l.text); };
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  console.print("semente do nível: 42");
  console.printerr("erro: animação inexistente");
  console.print("semente do nível: 42");
  // Fetching the text also ends the capture. Both streams are fetched before the checks because
  // GoogleTest reports failures on stdout, where they would mix into the captured text.
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "semente do nível: 42\nsemente do nível: 42\n");
  EXPECT_EQ(err, "erro: animação inexistente\n");
  ASSERT_EQ(console.lines.size(), 3u);
  EXPECT_FALSE(console.lines[0].error);
  EXPECT_TRUE(console.lines[1].error);
  EXPECT_EQ(console.texts(), (std::vector<std::string>{"semente do nível: 42", "erro: animação inexistente",
                                                       "semente do nível: 42"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"O:semente do nível: 42", "E:erro: animação inexistente",
                                             "O:semente do nível: 42"}));
  // Duplicates are kept, so the repeated line counts twice.
  EXPECT_EQ(console.count("semente do nível: 42"), 2u);
  EXPECT_TRUE(console.contains("erro: animação inexistente"));
  EXPECT_FALSE(console.contains("erro"));  // whole lines, not parts of them
  console.clear();
  EXPECT_TRUE(console.lines.empty());
}

// The plain console relies on the defaults, echo on and capture off, so its "c" reaches stdout
// while "a" and "b" exist in quiet.lines alone.
TEST(Console, QuietCaptureWritesNothingAndAnUncapturedConsoleKeepsNothing) {
  Console quiet;
  quiet.capture = true;
  quiet.echo = false;
  Console plain;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  quiet.print("a");
  quiet.printerr("b");
  plain.print("c");
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "c\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(quiet.texts(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(plain.lines.empty());
}
