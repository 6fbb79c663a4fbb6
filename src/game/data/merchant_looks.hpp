#pragma once
// How the camel shop and the dealer are drawn and laid out around their centre (the room's centre
// cell): pictures, clips and the places of their areas. Frame counts are those the art script
// writes (assets/art/Sprites/Merchants/make_merchant_art.py).
#include "engine/math.hpp"
#include "game/data/clip_frames.hpp"

namespace game::merchant_looks {

inline constexpr int OVERLAY_Z = 50;          // bars over everything in the level, as the trap door's
inline constexpr double SPAWN_STEP = 0.08;    // the arrivals are quick: half a second
inline constexpr double IDLE_STEP = 0.25;     // a slow, calm idle

// The camel: rises out of a swirl of sand, then chews and flicks its tail.
inline constexpr SheetLook CAMEL_SHEET{"Sprites/Merchants/Camel.png", 10, 1, {0, -10}};
inline constexpr ClipFrames CAMEL_CLIPS[] = {{"Spawn", 0, 6, SPAWN_STEP}, {"Standard", 6, 4, IDLE_STEP, true}};
inline constexpr td::Vec2 CAMEL_BODY_SIZE{40.0, 16.0};  // the camel's legs and belly block the way
inline constexpr td::Vec2 CAMEL_BODY_OFFSET{0.0, 4.0};
// A carpet unrolls, then its tassels stir.
inline constexpr SheetLook CARPET_SHEET{"Sprites/Merchants/Carpet.png", 6};
inline constexpr ClipFrames CARPET_CLIPS[] = {{"Spawn", 0, 4, SPAWN_STEP}, {"Standard", 4, 2, IDLE_STEP * 2, true}};
inline constexpr td::Vec2 CARPET_1_AT{-52.0, 30.0};
inline constexpr td::Vec2 CARPET_2_AT{52.0, 30.0};
inline constexpr td::Vec2 CARPET_AREA_SIZE{34.0, 20.0};
inline constexpr td::Vec2 ITEM_AT{0.0, -5.0};
inline constexpr td::Vec2 PRICE_AT{0.0, 10.0};
// Under the carpet's price, clear of the bar above it and of the camel.
inline constexpr td::Vec2 GOOD_LABEL_AT{0.0, 22.0};
inline constexpr td::Color PRICE_COLOUR = td::Color::hex("#fff3b0");
// A good the player cannot pay for shows its price in this red.
inline constexpr td::Color TOO_DEAR_COLOUR = td::Color::hex("#ff6b6b");
inline constexpr td::Color LABEL_COLOUR = td::Color::hex("#f4f4f8");
inline constexpr td::Vec2 BAR_AT{0.0, -24.0};
// The secret place behind the camel: a ring of sand that swirls once it is on offer.
inline constexpr td::Vec2 DESERT_AREA_AT{0.0, -50.0};
inline constexpr td::Vec2 SECRET_AREA_SIZE{28.0, 18.0};
inline constexpr SheetLook DESERT_PORTAL_SHEET{"Sprites/Merchants/DesertPortal.png", 4};
inline constexpr ClipFrames PORTAL_CLIP{"Standard", 0, 4, 0.12, true};

// The dealer: steps out of a puff of smoke, then sways with its contract.
inline constexpr SheetLook DEALER_SHEET{"Sprites/Merchants/Dealer.png", 10, 1, {0, -14}};
inline constexpr ClipFrames DEALER_CLIPS[] = {{"Spawn", 0, 6, SPAWN_STEP}, {"Standard", 6, 4, IDLE_STEP, true}};
inline constexpr td::Vec2 DEALER_BODY_SIZE{20.0, 12.0};
inline constexpr td::Vec2 DEALER_BODY_OFFSET{0.0, 2.0};
// The deal is struck on the glowing circle before the dealer.
inline constexpr td::Vec2 TRIGGER_AT{0.0, 34.0};
inline constexpr td::Vec2 TRIGGER_SIZE{26.0, 18.0};
inline constexpr td::Vec2 DEAL_LABEL_AT{0.0, 14.0};  // under the circle, from its centre
inline constexpr SheetLook DEAL_CIRCLE_SHEET{"Sprites/Merchants/DealCircle.png", 4};
inline constexpr ClipFrames DEAL_CIRCLE_CLIP{"Standard", 0, 4, 0.15, true};
inline constexpr td::Vec2 DEAL_BAR_AT{0.0, 12.0};
// The way to the Depths opens beside the dealer, a pool of dark water.
inline constexpr td::Vec2 DEPTHS_AREA_AT{52.0, 0.0};
inline constexpr SheetLook DEPTHS_PORTAL_SHEET{"Sprites/Merchants/DepthsPortal.png", 4};

// Both bars are the trap door's bar.
inline constexpr SheetLook BAR_SHEET{"Sprites/Items/TrapDoorBar.png"};
inline constexpr SheetLook BAR_FILL_SHEET{"Sprites/Items/TrapDoorBarFill.png"};

}  // namespace game::merchant_looks
