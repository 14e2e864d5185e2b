// The soak's player: walks about, sits, lies and leans in scenarios, taps the hotkey, presses menu
// controls, changes the hour, the timer and the world around it, and now and then has the script
// restarted or the plug-in loaded again; every draw from the seed's own generator.
#include <cstdint>

#include "driver/host.h"
#include "driver/plugin.h"
#include "host/keyboard.h"
#include "model/model.h"
#include "plugin/entry.h"
#include "prompts/prompt_menu.h"
#include "soak.h"

namespace soak {

namespace {

const char* const kScenarios[] = {"PROP_HUMAN_SEAT_CHAIR",
                                  "PROP_HUMAN_SEAT_BENCH",
                                  "PROP_HUMAN_SEAT_CHAIR_BANJO",
                                  "PROP_PLAYER_SEAT_CHAIR_GENERIC",
                                  "GENERIC_SEAT_CHAIR_SCENARIO",
                                  "WORLD_HUMAN_SIT_GROUND",
                                  "WORLD_PLAYER_CAMP_FIRE_SIT",
                                  "WORLD_HUMAN_SIT_GUITAR_BLUES",
                                  "WORLD_HUMAN_LEAN_BACK_WALL",
                                  "WORLD_HUMAN_LEAN_WALL_LEFT",
                                  "WORLD_HUMAN_LEAN_RAILING",
                                  "WORLD_HUMAN_LEAN_RAILING_LEFT",
                                  "WORLD_HUMAN_LEAN_BACK_RAILING_DRINKING",
                                  "WORLD_HUMAN_LEAN_POST_LEFT",
                                  "PROP_HUMAN_SLEEP_BED_PILLOW",
                                  "PROP_HUMAN_SLEEP_BED_PILLOW_HIGH",
                                  "WORLD_HUMAN_SLEEP_GROUND_ARM",
                                  "PROP_HUMAN_PIANO",
                                  "PROP_HUMAN_PIANO_UPPERCLASS",
                                  "WORLD_PLAYER_CHORES_BUCKET_PICKUP_FULL",
                                  "WORLD_PLAYER_CHORES_BUCKET_PUT_DOWN_FULL",
                                  "WORLD_PLAYER_CHORES_SACK_PICKUP_1",
                                  "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN",
                                  "PROP_HUMAN_SEAT_CRATE_CLEAN_BOOTS",
                                  "WORLD_HUMAN_BUCKET_DRINK_GROUND",
                                  "WORLD_HUMAN_SMOKE",
                                  "SOMETHING_ELSE_ENTIRELY"};
const char* const kControls[] = {"INPUT_CONTEXT_X",     "INPUT_CONTEXT_A",        "INPUT_CONTEXT_B",
                                 "INPUT_CONTEXT_Y",     "INPUT_INTERACT_OPTION1", "INPUT_SWITCH_SHOULDER",
                                 "INPUT_QUICK_USE_ITEM"};
// A navigation press also gets the player up from the scenario, so it comes rarely.
const char* const kNavControls[] = {"INPUT_FRONTEND_NAV_UP", "INPUT_FRONTEND_NAV_DOWN",
                                    "INPUT_FRONTEND_NAV_LEFT", "INPUT_FRONTEND_NAV_RIGHT"};

// Whether a look may make `code` the hotkey: one of the files, or a rewrite waiting, names it.
bool LookMayMakeHotkey(int32_t code) {
    for (int p = 0; p < folder.places; ++p)
        if (folder.fileSettings[p].promptsHotkey == code) return true;
    return faults.armed && faults.action == sim::MemoryTrigger::Rewrite &&
           faults.rewrite.promptsHotkey == code;
}

uint32_t Hash(const char* name) { return sim::Joaat(name); }

void Tap(sim::World& world, uint32_t key) {
    sim::DeliverKey(world, key, false, false);
    sim::DeliverKey(world, key, true, true);
}

} // namespace

// The world of an idle player: no scenario, nothing held, nothing pressed, far from every spot.
void MakeIdle(sim::Model& m) {
    m.scenario = 0;
    m.leaving = m.leanSign = false;
    m.x = 5000;
    m.y = 5000;
    m.z = 0;
    m.heldItem = 0;
    m.weaponEntity = 0;
    m.combatSignal = 0;
    m.inCombat = false;
    m.mount = 0;
    m.attributes.clear();
    m.shopValue = 0;
}

// The settings a seed plays with, drawn row by row of the settings table: now and then an odd hotkey,
// each option on or off; the language left to the game.
orv::Settings SettingsFor(Rng& rng) {
    orv::Settings s;
    for (const orv::SettingRow& r : orv::kSettingRows) {
        if (r.kind == orv::SettingKind::Hotkey && rng.OneIn(6)) {
            const int32_t odd[] = {-1, 255, 300, 0, 254, static_cast<int32_t>(rng.Below(255))};
            s.*r.field = odd[rng.Below(6)];
        }
        if (r.kind == orv::SettingKind::Option) s.*r.field = rng.OneIn(2) ? 0 : 1;
    }
    return s;
}

// One frame of play; answers whether the world before this frame is the idle one.
bool Play(sim::World& world, Rng& rng, Player& p, const orv::Settings& chosen) {
    sim::Model& m = world.model;
    const orv::Settings& settings = watch.inForce;
    const uint32_t hotkey = settings.promptsHotkey >= 0 && settings.promptsHotkey < 255
                                ? static_cast<uint32_t>(settings.promptsHotkey)
                                : 89u;
    if (p.framesLeft-- <= 0) {
        p.idle = rng.OneIn(3);
        if (p.idle) {
            p.framesLeft = 20 + static_cast<int>(rng.Below(400));
            MakeIdle(m);
            return false;
        }
        p.framesLeft = 50 + static_cast<int>(rng.Below(1500));
        // Beds a quarter of the time: a sleep takes the bed's wait, a tap and a press to reach.
        m.scenario =
            Hash(rng.OneIn(4) ? "PROP_HUMAN_SLEEP_BED_PILLOW" : kScenarios[rng.Below(Count(kScenarios))]);
        m.leaving = false;
        const int where = static_cast<int>(rng.Below(3));
        m.x = where == 0 ? 0.0f : static_cast<float>(rng.Below(4000)) - 2000.0f;
        m.y = where == 1 ? 0.0f : static_cast<float>(rng.Below(4000)) - 2000.0f;
        m.z = static_cast<float>(rng.Below(200));
        m.heading = static_cast<float>(rng.Below(360));
        m.keyboardMouse = !rng.OneIn(4);
        if (rng.OneIn(2)) m.worn = {Hash("HATS")};
        if (rng.OneIn(2)) m.worn.push_back(Hash("BOOTS"));
        return false;
    }
    if (p.idle) {
        if (m.scenario != 0) { // a launch that was under way when the player turned idle seated them
            MakeIdle(m);
            return false;
        }
        m.released.push_back(Hash("INPUT_CONTEXT_B")); // puts down anything carried, shows nothing
        if (rng.OneIn(50)) { // a key that is not the hotkey, nor the one a look may make it, changes nothing
            uint32_t other = 90;
            while (static_cast<int32_t>(other) == settings.promptsHotkey ||
                   LookMayMakeHotkey(static_cast<int32_t>(other)))
                ++other;
            Tap(world, other);
        }
        return true;
    }
    if (rng.OneIn(25)) Tap(world, hotkey);
    if (rng.OneIn(4)) m.pressed.push_back(Hash(kControls[rng.Below(Count(kControls))]));
    if (rng.OneIn(300)) m.pressed.push_back(Hash(kNavControls[rng.Below(Count(kNavControls))]));
    if (rng.OneIn(60)) m.released.push_back(Hash("INPUT_CONTEXT_X"));
    if (rng.OneIn(300)) m.leaving = !m.leaving;
    if (rng.OneIn(400)) m.leanSign = !m.leanSign;
    if (rng.OneIn(200)) {
        const uint32_t items[] = {0, orv::HolsterItemHash, Hash("WEAPON_UNARMED"), rng.Below(0xFFFFFFFFu)};
        m.heldItem = items[rng.Below(4)];
    }
    if (rng.OneIn(300)) m.weaponEntity = static_cast<int32_t>(rng.Below(3) == 0 ? 0 : 1 + rng.Below(500));
    if (rng.OneIn(500)) m.clockSeconds = static_cast<int32_t>(rng.Below(86400));
    if (rng.OneIn(1500)) m.clockHeld = !m.clockHeld; // the game may hold its clock through a sleep
    if (rng.OneIn(700)) {
        const int32_t timers[] = {0, 1, INT32_MAX - 10000, INT32_MIN + 5, static_cast<int32_t>(rng.Next())};
        m.gameTimer = timers[rng.Below(5)];
    }
    if (rng.OneIn(3000)) // the sleep window passes; the game's timer wraps
        m.gameTimer = static_cast<int32_t>(static_cast<uint32_t>(m.gameTimer) + 700000u);
    if (rng.OneIn(400)) m.shopValue = static_cast<int32_t>(rng.Below(3));
    if (rng.OneIn(300)) m.combatSignal = static_cast<int32_t>(rng.Below(3));
    if (rng.OneIn(300)) m.inCombat = !m.inCombat;
    if (rng.OneIn(300)) m.mount = rng.OneIn(2) ? 0 : m.saddleHorse + static_cast<int32_t>(rng.Below(2));
    if (rng.OneIn(300))
        sim::SetAttribute(m, m.mount ? m.mount : m.saddleHorse, static_cast<int32_t>(rng.Below(1000)));
    if (rng.OneIn(300)) m.cores[rng.Below(3)] = static_cast<int32_t>(rng.Below(101));
    if (rng.OneIn(1000)) Tap(world, rng.OneIn(2) ? 255 + rng.Below(1000) : static_cast<uint32_t>(rng.Next()));
    if (rng.OneIn(2000)) sim::ThreadNotify(2 + rng.Below(2));
    if (rng.OneIn(4000)) {
        MaybeRewriteLabels();
        BeforeStart(world.host.frame);
        sim::RestartScript(world);
        PassRestarts(world);
    }
    if (rng.OneIn(8000)) { // detached and loaded again; the host may still call the old handler
        sim::UnloadPlugin();
        orv::KeyboardHandler(hotkey, 1, 0, 0, 0, 1, 1);
        MaybeRewriteLabels();
        BeforeStart(world.host.frame);
        Load(world, chosen);
    }
    return false;
}

} // namespace soak
