#pragma once
// Countdown node. Counts in _process, so it stands still whenever its node would (a paused
// tree stops it unless its resolved pause mode runs during pause).
#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace td {

class Timer : public Node {
 public:
  explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = true, bool autostart = false)
      : Node(std::move(name)), wait_time(wait_time), one_shot(one_shot), autostart(autostart) {}

  double wait_time = 1.0;
  bool one_shot = true;
  bool autostart = false;  // starts with wait_time when it first enters a tree
  double time_left = 0.0;  // 0 while stopped
  Signal<> timeout;

  // t <= 0 uses wait_time. Restarts a running timer.
  void start(double t = 0.0);
  void stop();
  bool is_stopped() const { return !running_; }

  void _process(double dt) final;

 protected:
  void _engine_enter_tree() override;

 private:
  bool running_ = false;
  bool autostarted_ = false;
  uint64_t starts_ = 0;  // lets a timeout handler's start/stop win over the repeat logic
};

}  // namespace td
