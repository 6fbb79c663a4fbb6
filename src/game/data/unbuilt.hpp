#pragma once
// Stand-ins for the parts of the game that are not built yet, each with the console line it prints
// in place of the real behaviour. The work that builds a part deletes its row here; today every
// part is built and nothing stands in.

namespace game::unbuilt {}  // namespace game::unbuilt
