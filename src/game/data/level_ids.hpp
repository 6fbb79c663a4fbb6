#pragma once
// The level numbers with a meaning of their own. Story levels run from 1 to 12; the two bonus
// levels have numbers far above them so that "16 or below" still tells story rules from bonus ones.
namespace game::level_ids {

inline constexpr int FIRST_STORY_LEVEL = 1;
inline constexpr int LAST_STORY_LEVEL = 12;  // leaving it wins the run
inline constexpr int DESERT_LEVEL = 50;
inline constexpr int DEPTHS_LEVEL = 60;
// Above this a level is carved with no diggers and without the story levels' rules.
inline constexpr int LAST_STORY_LEVEL_RULES = 16;

inline constexpr bool is_bonus_level(int level) { return level == DESERT_LEVEL || level == DEPTHS_LEVEL; }

}  // namespace game::level_ids
