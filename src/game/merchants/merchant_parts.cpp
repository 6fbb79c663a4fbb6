/*
 * Finds the camera and its dialogue box through the player, and steps the bars that fill over
 * time. A null player, or a camera of another type, yields null from the lookup, and the functions
 * built on it then skip that part. Speaking sets the camera's alternative target, the same field
 * that tells callers the camera is away.
 */
#include "game/merchants/merchant_parts.hpp"

#include <algorithm>

#include "game/camera/dialogue.hpp"
#include "game/camera/player_camera.hpp"
#include "game/data/merchant_goods.hpp"
#include "game/player/player_character.hpp"

namespace game::merchant_parts {

namespace goods = merchant_goods;

PlayerCamera* camera_of(const PlayerCharacter* player) {
  return player ? dynamic_cast<PlayerCamera*>(player->player_camera.get()) : nullptr;
}

Dialogue* dialogue_of(const PlayerCharacter* player) {
  PlayerCamera* cam = camera_of(player);
  return cam ? cam->dialogue.get() : nullptr;
}

bool camera_is_away(const PlayerCharacter* player) {
  const PlayerCamera* cam = camera_of(player);
  return cam && cam->alternative_camera_target.get() != nullptr;
}

bool dialogue_has_finished(const PlayerCharacter* player) {
  const Dialogue* d = dialogue_of(player);
  // With no dialogue box the answer is true, so a caller waiting for the line to end is not held
  // up forever.
  return !d || d->timer_to_disappear < 0.0;
}

void speak(PlayerCharacter& player, td::Node2D& merchant, const std::string& text, double seconds) {
  player.make_invulnerable_for(goods::SPEAKING_GRACE);
  if (Dialogue* d = dialogue_of(&player)) d->show_text(text, seconds);
  if (PlayerCamera* cam = camera_of(&player)) {
    cam->total_timer_length = seconds;
    cam->alternative_camera_target = td::Ref<td::Node2D>(&merchant);
  }
}

void place_fill(td::Node2D* fill, double ratio) {
  if (!fill) return;
  // The centre moves as the width shrinks, which pins the left edge: at ratio 0.5 the centre is
  // half a half-width left of the middle and the fill spans from the left end to the middle.
  fill->position.x = ratio * goods::BAR_HALF_WIDTH - goods::BAR_HALF_WIDTH;
  fill->scale = {ratio, 1.0};
}

bool step_bar(double& ratio, bool shown, bool fills, double dt, td::Node2D* bar, td::Node2D* fill) {
  // Any frame without both flags drops the ratio straight to 0, so progress is never kept. The
  // result stays true on each later frame that the bar is held full.
  ratio = shown && fills ? std::clamp(ratio + goods::BAR_FILL_RATE * dt, 0.0, 1.0) : 0.0;
  if (bar) bar->visible = shown;
  place_fill(fill, ratio);
  return ratio >= 1.0;
}

bool player_is_near(const PlayerCharacter* player, const td::Node2D& place, double reach) {
  return player && (player->global_position() - place.global_position()).length() <= reach;
}

}  // namespace game::merchant_parts
