#include "engine/timer.hpp"

namespace td {

void Timer::start(double t) {
  if (t <= 0.0) t = wait_time;
  time_left = t > 0.0 ? t : 0.0;  // a zero wait fires at the next update
  running_ = true;
  ++starts_;
}

void Timer::stop() {
  running_ = false;
  time_left = 0.0;
  ++starts_;
}

void Timer::_engine_enter_tree() {
  if (autostart && !autostarted_) {
    autostarted_ = true;
    start();
  }
}

void Timer::_process(double dt) {
  if (!running_) return;
  time_left -= dt;
  // The tolerance absorbs rounding of summed frame times (60 x 1/60 must fire at 1 s).
  // A repeating timer owes one timeout per period that passed; a long frame may hold several.
  while (running_ && time_left <= 1e-9) {
    uint64_t before = starts_;
    if (one_shot || wait_time <= 0.0) {
      running_ = false;
      time_left = 0.0;
    } else {
      time_left += wait_time;
    }
    timeout.emit();
    if (starts_ != before) break;  // the handler restarted or stopped us: its word stands
  }
}

}  // namespace td
