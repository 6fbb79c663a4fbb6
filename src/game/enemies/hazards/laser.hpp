#pragma once
// A beam from where it was placed to the first wall along its heading: it grows for 0.3 s, burns
// with a pulse, fades over its last 0.3 s, and slowly sweeps all the while. The player anywhere on
// the beam before the wall is hurt (frozen, for the ice laser); nobody behind the wall is. It does
// not follow its creator, and it outlives a level change until its duration ends.
// LargeLaser and IceLaser are the same object with other defaults and pictures.
#include "game/shots/shot.hpp"

namespace td {
class RayCast2D;
class Sprite;
}  // namespace td

namespace game {

class Laser : public Shot {
 public:
  static constexpr double REACH = 2000.0;
  static constexpr double GROW_TIME = 0.3;
  static constexpr double FADE_TIME = 0.3;
  static constexpr double END_GROW_TIME = 0.3666;  // the far cap opens a little after the beam
  static constexpr double MID_PICTURE_LENGTH = 16.0;
  static constexpr double DEGREES_PER_RADIAN = 57.2958;

  enum class Kind { Laser, LargeLaser, IceLaser };
  explicit Laser(Kind kind = Kind::Laser);

  Kind kind;
  td::Vec2 origin;  // StartSprite, relative to the laser
  bool runs_clockwise = true;
  double rotation_speed = 0.2;
  double duration = 3.2;
  double time_since_spawned = 0.0;
  bool freezing_attack = false;

  td::Ref<td::Sprite> start_sprite;   // "StartSprite"
  td::Ref<td::Sprite> mid_sprite;     // "MidSprite"
  td::Ref<td::Sprite> end_sprite;     // "EndSprite"
  td::Ref<td::RayCast2D> wall_ray;    // "WallRay": walls only
  td::Ref<td::RayCast2D> damage_ray;  // "DamageRay": walls and the player

  void _ready() override;

 protected:
  void take_launch(const ShotLaunch& l) override;
  void after_move(double dt) override;  // it turns, and ends by its own clock

 private:
  void look(double t);
  void place_beam();
  void hurt_what_the_beam_meets();
};

}  // namespace game
