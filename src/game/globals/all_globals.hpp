#pragma once
// Complete types of the seven program-wide objects. Each header defines one class deriving from td::Node.
#include "game/globals/ad_service.hpp"
#include "game/globals/audio_manager.hpp"
#include "game/globals/character_stats.hpp"
#include "game/globals/game_saver.hpp"
#include "game/globals/global_settings_and_constants.hpp"
#include "game/globals/pause_manager.hpp"
#include "game/map/map_generator.hpp"
