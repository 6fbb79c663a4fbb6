#pragma once
// The travelling camel shop that may come to a cleared ordinary level: a camel (a solid body the
// pickups recognise by its name) with two carpets, each carrying one good. Standing on a carpet
// for two seconds with enough coins buys its good, which drops where it lay. Once the run's
// spending in shops reaches 70, the camel offers a secret place: standing two seconds in the desert
// area behind it leads to the Desert.
#include <array>
#include <string>

#include "engine/static_body.hpp"
#include "game/data/clip_frames.hpp"

namespace td {
class AnimationPlayer;
class Area2D;
class Label;
class Sprite;
class Timer;
}  // namespace td

namespace game {

class PlayerCharacter;

class CamelShop : public td::StaticBody2D {
 public:
  static constexpr int AMOUNT_OF_MONEY_NEEDED_TO_GO_TO_DESERT = 70;
  static constexpr double TIME_TO_GREET = 1.0;

  CamelShop();

  // The goods, as per-object settings: pickup templates, pictures and prices by id.
  std::string heart_scene, power_up_scene, mana_potion_scene, embryo_scene;
  SheetLook heart_sprite, power_up_sprite, mana_potion_sprite, embryo_sprite;
  int heart_price, power_up_price, mana_potion_price, embryo_price;
  std::string boss_death_particles = "Scenes/BossDeathParticle";
  std::string death_particles = "Scenes/DeathParticle";

  int item_1_id = 0;
  int item_2_id = 1;
  bool has_bought_item_1 = false, has_bought_item_2 = false;
  bool is_player_on_carpet_1 = false, is_player_on_carpet_2 = false, is_player_on_desert_area = false;
  bool is_desert_area_active = false;
  double carpet_1_ratio = 0.0, carpet_2_ratio = 0.0, desert_bar_ratio = 0.0;
  bool has_camel_said_first_dialogue = false;
  bool has_camel_started_desert_timer = false;
  td::Ref<PlayerCharacter> player;

  std::string get_scene_based_on_id(int id) const;
  SheetLook get_sprite_based_on_id(int id) const;
  int get_price_based_on_id(int id) const;

  void _on_TimerToPlaySound_timeout();
  void _on_TimerToStartDesertDialogue_timeout();
  void _on_Carpet_body_entered(int carpet, td::Node* body);
  void _on_Carpet_body_exited(int carpet, td::Node* body);
  void _on_DesertArea_body_entered(td::Node* body);
  void _on_DesertArea_body_exited(td::Node* body);

  void _ready() override;
  void _process(double dt) override;

 private:
  struct Carpet {
    td::Ref<td::Area2D> area;
    td::Ref<td::Sprite> sprite;       // "CarpetN/CarpetSprite"
    td::Ref<td::Sprite> item_sprite;  // "CarpetN/CarpetSprite/ItemSprite"
    td::Ref<td::Label> price;         // "CarpetN/CarpetSprite/Price"
    td::Ref<td::Label> good_label;    // "CarpetN/GoodLabel": name and price while the player is near
    td::Ref<td::Node2D> bar;          // "CarpetN/BackgroundBar"
    td::Ref<td::Node2D> fill;         // "CarpetN/BackgroundBar/Fill"
  };
  void bind_children();
  void arrive();
  void choose_goods();
  void show_good(Carpet& c, int id);
  void buy(int carpet);
  void show_labels(const PlayerCharacter* p, const std::array<bool, 2>& bought, const std::array<int, 2>& item);
  void console_error(const std::string& line) const;
  PlayerCharacter* living_player() const;

  Carpet carpets_[2];
  td::Ref<td::Node2D> desert_bar_, desert_fill_, desert_portal_;
  td::Ref<td::Timer> timer_to_play_sound_, timer_to_start_desert_dialogue_;
};

}  // namespace game
