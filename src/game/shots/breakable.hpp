#pragma once
// A body that enemy shots can smash (a breakable crate). Shots only ask whether a body offers
// break_crate and call it; what a crate is, and where crates stand, belongs to the crate itself.
namespace game {

class Breakable {
 public:
  virtual ~Breakable() = default;
  virtual void break_crate() = 0;
};

}  // namespace game
