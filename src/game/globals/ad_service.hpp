#pragma once
// The game's side of the advertising plugin. The phone build loads one interstitial when the
// program starts and shows it when asked at the end of a run; there is no advert network here, so
// showing one draws nothing and writes one console line. On desktop it does nothing at all.
#include "engine/node.hpp"

namespace game {

class AdService : public td::Node {
 public:
  AdService() : td::Node("AdService") {}

  // Set from the phone-build switch when the object is created; constant afterwards.
  bool is_mobile_version = false;
  bool is_interstitial_loaded = false;
  int interstitials_shown = 0;

  void load_interstitial();
  void show_interstitial();

  void _ready() override;
};

}  // namespace game
