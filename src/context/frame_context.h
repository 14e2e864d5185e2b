// What the head of each frame learns about the player's character, read by the later stages of the
// same frame instead of asking the game again.
#pragma once
#include "context/scenario_catalogue.h"
#include "host/natives.h"

namespace orv {

// The controls the head of the frame reads beside the catalogue's navigation controls: the menus'
// gate off keyboard and mouse, and the drop of a chore carried by hand.
inline constexpr const char* kMenuPadControl = "INPUT_CONTEXT_X";
inline constexpr const char* kChoreDropControl = "INPUT_CONTEXT_B";

struct FrameContext {
    Ped player = 0;
    bool contextXReleased = false;
    bool leavingScenario = false;
    bool navPressed = false;
    bool atPiano = false; // piano mode; the piano camera also clears it
    bool onGround = false;
    bool carryingChore = false; // kept from frame to frame
    Vector3 position{};
    float heading = 0.0f;
    bool farFromSpots = false;
    bool leaning = false;
    bool seated = false;
    int32_t shopValue = 0;
    Entity weaponObject = 0;
};

// Player, controls, piano mode and ground sitting; runs before the piano camera.
void SampleControlsAndGroups(FrameContext& context, const ScenarioCatalogue& catalogue);

// Chore carrying, position, heading, the spot scan, leaning and seated.
void SampleCarryAndPlace(FrameContext& context, const ScenarioCatalogue& catalogue);

// The shop script's count and the held weapon's object; runs after the lean and washing effects.
void SampleShopAndWeapon(FrameContext& context);

} // namespace orv
