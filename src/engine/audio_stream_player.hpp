#pragma once
// One voice on the tree's audio backend. Playing again restarts this player's voice; different
// players overlap freely. Leaving the tree stops the sound.
#include <string>

#include "engine/node.hpp"
#include "engine/signal.hpp"

namespace td {

class AudioStreamPlayer : public Node {
 public:
  explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer", std::string stream = {})
      : Node(std::move(name)), stream(std::move(stream)) {}

  std::string stream;  // data path, e.g. "Sounds/coin.wav"
  double volume_db = 0.0;
  bool loop = false;
  bool autoplay = false;  // plays when it first enters a tree
  Signal<> finished;      // a sound that was not stopped has ended (reported in _process)

  void play();
  void stop();
  bool is_playing() const;
  void set_volume_db(double db);
  uint32_t voice() const { return voice_; }

  void _process(double dt) final;

 protected:
  void _engine_enter_tree() override;
  void _engine_exit_tree() override;

 private:
  uint32_t voice_ = 0;  // given by the tree on entry, unique among its players
  bool started_ = false;
  bool autoplayed_ = false;
};

}  // namespace td
