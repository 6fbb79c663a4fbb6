#pragma once
// The program's command line, parsed once into GameOptions. Nothing here touches SDL: the
// defaults that need the platform (the per-user data folder) are filled in by main().
#include <string>
#include <vector>

#include "game/game_options.hpp"

namespace trapdoor {

struct CommandLine {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  std::string error;  // for Error: one line naming the option and what is wrong
  GameOptions options;
};

// `args` excludes the program name. Accepts "--opt value" and "--opt=value".
CommandLine parse_command_line(const std::vector<std::string>& args);
std::string usage_text(const std::string& program);

}  // namespace trapdoor
