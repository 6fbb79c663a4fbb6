#include "game/globals/ad_service.hpp"

#include "engine/scene_tree.hpp"

namespace game {

void AdService::_ready() {
  if (is_mobile_version) load_interstitial();
}

void AdService::load_interstitial() {
  if (!is_mobile_version) return;
  is_interstitial_loaded = true;
}

void AdService::show_interstitial() {
  if (!is_mobile_version) return;
  if (!is_interstitial_loaded) load_interstitial();
  ++interstitials_shown;
  if (td::SceneTree* tree = get_tree()) tree->console.print("AdService: mostrando anúncio intersticial");
  // A shown interstitial is spent; the next one is fetched at once so the next end of a run has one.
  is_interstitial_loaded = false;
  load_interstitial();
}

}  // namespace game
