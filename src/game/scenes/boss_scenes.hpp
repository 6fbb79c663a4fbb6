#pragma once
// Templates of the bosses. Each boss's template lives in its own file (scenes/<boss>_scene.cpp)
// and is registered here under its entry's path (data/boss_kinds.hpp), the path the level spawner
// and the `next_boss_part` settings name. The helpers give every boss the same children.
#include <memory>
#include <span>
#include <string_view>

#include "engine/math.hpp"
#include "game/data/boss_kinds.hpp"
#include "game/data/boss_stats.hpp"
#include "game/data/clip_frames.hpp"

namespace td {
class AnimationPlayer;
class Node;
class SceneLibrary;
}  // namespace td

namespace game {

class Boss;

namespace boss_scene_paths {
inline constexpr std::string_view PREFIX = "Scenes/Bosses/";
// The soul's clones are ordinary enemies, never spawned by a level's lists.
inline constexpr std::string_view DISEMBODIED_SOUL_CLONE = "Scenes/Enemies/DisembodiedSoulClone";
}  // namespace boss_scene_paths

namespace boss_scene_parts {
// What every boss carries besides its picture: the body shape on the enemy layer (sliding along
// walls, pushing the player), "RedSpriteTimer" and "TouchHitbox".
void boss_children(Boss& boss, double radius, td::Vec2 shape_offset);
// The "Body" sprite cut from `sheet` with its "Body/AnimationPlayer" and the rows' clips; the
// boss's clip-end handler is connected when it enters the level.
td::AnimationPlayer& add_boss_body(Boss& boss, const SheetLook& sheet, std::span<const ClipFrames> clips);
}  // namespace boss_scene_parts

// One per boss, each in its own scenes/<boss>_scene.cpp.
std::unique_ptr<td::Node> make_failed_experiment();
std::unique_ptr<td::Node> make_disembodied_soul();
std::unique_ptr<td::Node> make_disembodied_soul_clone();
std::unique_ptr<td::Node> make_war_helicopter();
std::unique_ptr<td::Node> make_giant_piranha();

std::unique_ptr<td::Node> make_agent_in_suit();
std::unique_ptr<td::Node> make_head_scientist();
std::unique_ptr<td::Node> make_revived_fossil();
std::unique_ptr<td::Node> make_fossils_skull();

void register_boss_scenes(td::SceneLibrary& library);

}  // namespace game
