#pragma once
// One entry per boss: its class's name (also the object's name and the last part of its
// template's path), the template's path, the name its intro shows, the unlock condition its death
// hands over (empty: none), the state it starts in, its intro picture and its health. The boss's
// class takes all of these from its entry, the scene library registers its template under the
// entry's path, and the levels name the entry itself.
#include <array>
#include <string_view>

#include "game/data/boss_stats.hpp"

namespace game {

struct BossKind {
  std::string_view name;              // "FailedExperiment"
  std::string_view scene;             // "Scenes/Bosses/FailedExperiment"
  std::string_view boss_name;         // "Failed Experiment", shown by the intro
  std::string_view unlock_condition;  // empty: this boss unlocks nothing
  std::string_view first_state;       // empty: no state until it wakes
  std::string_view intro_sprite;      // the intro's picture
  int max_health;                     // before master mode's raise
};

namespace boss_kinds {

namespace st = boss_stats;

inline constexpr BossKind FAILED_EXPERIMENT{"FailedExperiment",
                                            "Scenes/Bosses/FailedExperiment",
                                            "Failed Experiment",
                                            "FailedExperiment",
                                            "decide_where_to_move",
                                            "Sprites/Bosses/FailedExperimentIntro.png",
                                            st::FAILED_EXPERIMENT_MAX_HEALTH};
inline constexpr BossKind DISEMBODIED_SOUL{"DisembodiedSoul",
                                           "Scenes/Bosses/DisembodiedSoul",
                                           "Disembodied Soul",
                                           "DisembodiedSoul",
                                           "wander",
                                           "Sprites/Bosses/DisembodiedSoulIntro.png",
                                           st::DISEMBODIED_SOUL_MAX_HEALTH};
inline constexpr BossKind AGENT_IN_SUIT{"AgentInSuit",
                                        "Scenes/Bosses/AgentInSuit",
                                        "Mecha Agent",
                                        "AgentInSuit",
                                        "stand",
                                        "Sprites/Bosses/AgentInSuitIntro.png",
                                        st::AGENT_IN_SUIT_MAX_HEALTH};
inline constexpr BossKind HEAD_SCIENTIST{"HeadScientist",
                                         "Scenes/Bosses/HeadScientist",
                                         "Head Scientist",
                                         "HeadScientist",
                                         "stand",
                                         "Sprites/Bosses/HeadScientistIntro.png",
                                         st::HEAD_SCIENTIST_MAX_HEALTH};
// Its death hands over to the skull, which unlocks the character.
inline constexpr BossKind REVIVED_FOSSIL{"RevivedFossil",
                                         "Scenes/Bosses/RevivedFossil",
                                         "Revived Fossil",
                                         "",
                                         "",
                                         "Sprites/Bosses/RevivedFossilIntro.png",
                                         st::REVIVED_FOSSIL_MAX_HEALTH};
inline constexpr BossKind FOSSILS_SKULL{"FossilsSkull",
                                        "Scenes/Bosses/FossilsSkull",
                                        "Fossil's Skull",
                                        "Fossil",
                                        "",
                                        "Sprites/Bosses/FossilsSkullIntro.png",
                                        st::FOSSILS_SKULL_MAX_HEALTH};
// The bonus levels' bosses (master mode sets their health to a fixed figure instead).
inline constexpr BossKind WAR_HELICOPTER{"WarHelicopter",
                                         "Scenes/Bosses/WarHelicopter",
                                         "War Helicopter",
                                         "SecretBoss",
                                         "reposition",
                                         "Sprites/Bosses/WarHelicopterIntro.png",
                                         st::WAR_HELICOPTER_MAX_HEALTH};
inline constexpr BossKind GIANT_PIRANHA{"GiantPiranha",
                                        "Scenes/Bosses/GiantPiranha",
                                        "Giant Piranha",
                                        "SecretBoss",
                                        "choose_position",
                                        "Sprites/Bosses/GiantPiranhaIntro.png",
                                        st::GIANT_PIRANHA_MAX_HEALTH};

inline constexpr std::array<const BossKind*, 8> ALL{&FAILED_EXPERIMENT, &DISEMBODIED_SOUL, &AGENT_IN_SUIT,
                                                    &HEAD_SCIENTIST,    &REVIVED_FOSSIL,   &FOSSILS_SKULL,
                                                    &WAR_HELICOPTER,    &GIANT_PIRANHA};

}  // namespace boss_kinds

}  // namespace game
