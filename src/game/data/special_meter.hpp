#pragma once
// The special meter: it fills from hits on enemies and a special move needs it full.
namespace game::special_meter {

inline constexpr double FULL = 100.0;

}  // namespace game::special_meter
