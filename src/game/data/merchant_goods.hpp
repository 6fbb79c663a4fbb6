#pragma once
// What the camel shop sells and for how much, and the figures both merchants share. Prices are
// ours to choose: a level pays out about three coins (a 40 % chance of one coin a kill), so a
// shop should cost about a level's earnings for small goods and a few levels' for the big ones;
// spending 70 over a run (the secret place) then takes a run that gathers coins on purpose.
#include <array>
#include <string_view>

#include "game/data/clip_frames.hpp"

namespace game::merchant_goods {

inline constexpr int HEART_ID = 0;
inline constexpr int POWER_UP_ID = 1;
inline constexpr int MANA_POTION_ID = 2;
inline constexpr int EMBRYO_ID = 3;
inline constexpr int AMOUNT_OF_GOODS = 4;

inline constexpr int HEART_PRICE = 5;        // one heart back: a level's coins, worth it when low
inline constexpr int POWER_UP_PRICE = 12;    // a chest is a choice of power-ups for the whole run: the dearest but one
inline constexpr int MANA_POTION_PRICE = 3;  // the cheapest: a full special now and then
inline constexpr int EMBRYO_PRICE = 15;      // an extra life: the dearest

// A good's picture on its carpet: the first frame of its pickup's sheet.
struct Good {
  std::string_view scene;
  SheetLook picture;
  int price;
  std::string_view name;  // as the label by its carpet names it
};
inline constexpr std::array<Good, AMOUNT_OF_GOODS> GOODS{{
    {"Scenes/Props/HeartPickup", {"Sprites/Items/HeartPickup.png", 4}, HEART_PRICE, "Heart"},
    {"Scenes/Props/PowerUpPickup", {"Sprites/Items/PowerUpPickup.png", 4}, POWER_UP_PRICE, "Chest"},
    {"Scenes/Props/ManaPotionPickup", {"Sprites/Items/ManaPotionPickup.png", 4}, MANA_POTION_PRICE, "Mana potion"},
    {"Scenes/Props/EmbryoPickup", {"Sprites/Items/EmbryoPickup.png", 4}, EMBRYO_PRICE, "Extra life"},
}};

// The labels that say what a carpet sells and what a deal costs, while the player is near.
inline constexpr double LABEL_REACH = 40.0;  // pixels from a carpet's or the circle's centre
inline constexpr std::string_view DEAL_TEXT = "-2 max health, -1 health -> 3 chests";

// The hold-to-confirm bars of both merchants.
inline constexpr double BAR_FILL_RATE = 0.5;    // two seconds of standing
inline constexpr double BAR_HALF_WIDTH = 15.0;  // the fill picture is 30 px wide, centred
inline constexpr double GREETING_SECONDS = 3.0;
inline constexpr double OFFER_SECONDS = 5.0;
inline constexpr double SPEAKING_GRACE = 2.0;   // invulnerable seconds while a merchant talks
inline constexpr double OFFER_DELAY = 1.0;
inline constexpr std::string_view SECRET_PLACE_TEXT = "I have a secret place to show \nyou, do you want to go?";

}  // namespace game::merchant_goods
