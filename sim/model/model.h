// The substitute game: a small model of the world that answers every native of the native table.
// Its rules are simple and fixed so that a session reads like play and replays exactly.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "model/call.h"

namespace sim {

// What the character holds once the holster prompt has put its item away: empty hands.
inline constexpr const char* kEmptyHands = "WEAPON_UNARMED";

struct PromptState {
    uint32_t control = 0;
    std::string label;
    bool registering = false;
    bool registered = false;
    bool standardMode = false;
    bool enabled = false;
    bool visible = false;
    int32_t priority = -1;     // -1: never set
    int64_t shownInFrame = -1; // the model frame in which the plug-in last brought it on screen
};

struct ScenarioPoint {
    uint32_t scenario = 0;
    float x = 0, y = 0, z = 0, heading = 0;
};

struct Attribute {
    int32_t entity = 0;
    int32_t points = 0;
};

struct Model {
    // The player's character
    int32_t player = 2;
    int32_t playerId = 0;  // the game's player, a number unlike the character handle
    uint32_t scenario = 0; // hash of the scenario in use, 0 for none
    bool leaving = false;
    bool leanSign = false;
    float x = 0, y = 0, z = 0, heading = 0;
    int32_t cores[3] = {50, 50, 50};
    float overpower[3] = {0, 0, 0};
    int32_t staminaRestores = 0;
    uint32_t heldItem = 0;
    int32_t weaponEntity = 0; // entity of the weapon in hand, 0 for none
    float weaponWear = 1.0f;
    std::vector<uint32_t> worn; // clothing category hashes
    int32_t decalWipes = 0, decorationWipes = 0, dirtWipes = 0;
    int32_t taskClears = 0;

    // Input of the current frame; cleared when the frame ends
    bool keyboardMouse = true;
    std::vector<uint32_t> pressed, released, disabled;

    // Time and chance
    int64_t frame = 0; // frames the model has ended
    int32_t gameTimer = 100000;
    int32_t clockSeconds = 12 * 3600; // seconds into the day
    bool clockHeld = false;           // the game holds its clock: AddClockTime moves nothing
    uint32_t rng = 0x9E3779B9u;

    // Screen
    bool fadedOut = false;
    bool postFx = false;
    float orbitNear = 0, orbitFar = 0;

    // The game's own settings
    int32_t language = 0; // what GetCurrentLanguage answers: 0 en-US, 1 fr-FR, ... 12 zh-CN

    // World
    int32_t shopValue = 0;
    int32_t combatSignal = 0;
    bool inCombat = false;
    int32_t musicDisabled = -1; // the audio flag; -1 never written
    int32_t saddleHorse = 30;
    int32_t mount = 0;
    std::vector<Attribute> attributes;

    std::vector<PromptState> prompts; // handle = index + firstPrompt
    std::vector<ScenarioPoint> points;
    std::deque<std::string> texts; // the game texts LiteralString made; stable addresses
};

constexpr int32_t firstPrompt = 101;
constexpr int32_t firstPoint = 501;

// The game's name hash: Jenkins one-at-a-time over the lower-cased bytes.
uint32_t Joaat(const char* name);

// The model's answer to one call; `self` is the Model, `result` the 32-byte area the host hands back.
void AnswerFromModel(void* self, const Call& call, uint64_t* result);
// The same, false where the model has no rule for the call's native and leaves `result` as it was.
bool ModelAnswer(Model& model, const Call& call, uint64_t* result);

// Ends a frame of the model: the per-frame input is gone, the timer moves on.
void EndModelFrame(Model& model, int32_t frameMs);

PromptState* FindPrompt(Model& model, int32_t handle);
int32_t AttributeOf(const Model& model, int32_t entity);
void SetAttribute(Model& model, int32_t entity, int32_t points);
// The character takes up the scenario at `point`, where it stands and facing its way.
void UsePoint(Model& model, const ScenarioPoint& point);
bool Contains(const std::vector<uint32_t>& v, uint32_t x);

} // namespace sim
