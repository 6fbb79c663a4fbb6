#pragma once
// The text form of the last generated level (--dump-map): seed, level, the grid row by row, start,
// end and the spawn list as it stood right after trimming.
#include <string>
#include <vector>

namespace game {

class MapGenerator;

std::vector<std::string> map_dump_lines(const MapGenerator& generator);
// Writes the dump to the console, one line each.
void print_map_dump(const MapGenerator& generator);

}  // namespace game
