#pragma once
// What a session that records itself starts from, shared by the desktop program and the page.
#include <cstdint>

#include "app/replay_file.hpp"
#include "game/game_options.hpp"

namespace trapdoor {

// The source of the session's seeds nobody chose (Rng::unchosen_base), drawn at start.
uint64_t draw_entropy();
// The replay header of a session started with `options` (entropy set): its seeds, its switches and
// the files the game is about to read from the data folder.
Replay session_header(const GameOptions& options);

}  // namespace trapdoor
