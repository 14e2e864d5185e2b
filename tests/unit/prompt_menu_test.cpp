// The prompt menu: the holster prompt, the five gates and the transitions between the menus.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/prompt_labels.h"
#include "config/settings.h"
#include "driver/machine.h"
#include "host/keyboard.h"
#include "plugin/entry.h"
#include "plugin/library.h"
#include "prompt_names.h"
#include "prompt_places.h"
#include "prompts/prompt_menu.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::PromptName;
using orvtest::Shown;
using orvtest::SimTest;

constexpr uint32_t hotkey = 89;
constexpr const char* chair = "PROP_HUMAN_SEAT_CHAIR";
constexpr const char* railing = "WORLD_HUMAN_LEAN_RAILING";
constexpr const char* bed = "PROP_HUMAN_SLEEP_BED_PILLOW";

void Press(sim::World& world, const char* control) { world.model.pressed.push_back(sim::Joaat(control)); }

// What is wrong with the prompt calls since `mark` that the screen does not show, "" for nothing: a
// prompt set twice, or enabled without its visibility set to match right after.
std::string CallFaults(const sim::World& world, size_t mark) {
    std::string out;
    std::map<uint64_t, int> times;
    const std::vector<sim::CallRecord>& calls = world.host.calls;
    for (size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call.hash != Native("PromptSetEnabled")) continue;
        bool paired = i + 1 < calls.size() && calls[i + 1].call.hash == Native("PromptSetVisible") &&
                      calls[i + 1].call.words[0] == calls[i].call.words[0] &&
                      calls[i + 1].call.words[1] == calls[i].call.words[1];
        const std::string name = PromptName(static_cast<int32_t>(calls[i].call.words[0]));
        if (!paired) out += " unpaired " + name;
        if (++times[calls[i].call.words[0]] == 2) out += " twice " + name;
    }
    return out;
}

int CountOf(const sim::World& world, size_t mark, const char* native) {
    int n = 0;
    for (size_t i = mark; i < world.host.calls.size(); ++i)
        n += world.host.calls[i].call.hash == Native(native);
    return n;
}

// The menus as the player sees them, prompts in creation order.
// The menus as written out here, and the prompts of later rows of prompt_places.h that show on them.
using orvtest::LaterPrompts;
const std::string seatMenu = "SmokeMenu MusicMenu Close PastimeMenu" + LaterPrompts({&orvtest::kSeat}, {});
const std::string musicMenu =
    "ChairGuitar Harmonica Banjo Concertina MusicBack" + LaterPrompts({&orvtest::kSeat}, {"MusicMenu"});
const std::string smokeMenu = "Cigar SmokeRoll SmokeBack" + LaterPrompts({&orvtest::kSeat}, {"SmokeMenu"});
const std::string pastimeMenu = // hat, boots, gun
    "CleanGun CleanBoots BrushHat Whittle PastimeBack" +
    LaterPrompts({&orvtest::kSeat, &orvtest::kSeatInBoots, &orvtest::kSeatInHat}, {"PastimeMenu"});
// With the seat gate and the railing gate both open.
const std::string seatAndRailingMenus = "SmokeMenu MusicMenu Close PastimeMenu RailingSmoke RailingDrink" +
                                        LaterPrompts({&orvtest::kSeat, &orvtest::kRailing}, {});

// The menu step called directly, over prompts created in the substitute game and a seam that can
// report several scenarios in use at once.
struct Menu : SimTest {
    orv::ScenarioCatalogue catalogue{};
    orv::FrameContext context{};
    orv::MenuFlags flags{};
    orv::SleepBudget budget{};
    static inline std::vector<uint32_t> inUse;

    void SetUp() override {
        SimTest::SetUp();
        orv::LoadModule(sim::RealFilesDoor()); // no settings file here: the hotkey is 89
        orv::PromptLabels labels;              // the built-in ones: there is no label file here
        orv::ReadPromptLabels(labels, -1);
        orv::CreatePrompts(orv::library.prompts, labels);
        orv::BuildScenarioCatalogue(catalogue);
        context.player = world.model.player;
        Use({chair});
        sim::SetAnswerer(
            world,
            [](void* model, const sim::Call& call, uint64_t* result) {
                if (call.hash == Native("PedUsesScenario"))
                    result[0] = sim::Contains(inUse, static_cast<uint32_t>(call.words[1]));
                else if (call.hash == Native("PedUsesAnyScenario"))
                    result[0] = !inUse.empty();
                else
                    sim::AnswerFromModel(model, call, result);
            },
            &world.model);
    }

    static void Use(std::initializer_list<const char*> scenarios) {
        inUse.clear();
        for (const char* s : scenarios) inUse.push_back(sim::Joaat(s));
    }
    static void TapHotkey(uint32_t key = hotkey) {
        orv::KeyboardHandler(key, 1, 0, 0, 0, 0, 0);
        orv::KeyboardHandler(key, 1, 0, 0, 0, 1, 1);
    }
    // Puts exactly the prompts named in `names` ("Close SmokeMenu") on screen, "*" every one.
    void ShowOnly(const std::string& names) {
        for (sim::PromptState& p : world.model.prompts) p.enabled = p.visible = names == "*";
        std::istringstream words(names == "*" ? "" : names);
        for (std::string name; words >> name;) {
            const size_t row = orvtest::PromptNamed(name);
            ASSERT_LT(row, orv::kPromptCount) << "no prompt named " << name;
            sim::PromptState* p = sim::FindPrompt(world.model, orv::library.prompts.*orv::kPromptSlots[row]);
            p->enabled = p->visible = true;
        }
    }
    size_t Mark() { return world.host.calls.size(); }
    std::vector<std::string> Waits() {
        std::vector<std::string> out;
        for (const std::string& l : Lines())
            if (l.find(" wait ") != std::string::npos) out.push_back(l);
        return out;
    }
    void Update() {
        orv::UpdatePromptMenu(flags, orv::library.prompts, orv::library.keys, orv::library.settings, context,
                              catalogue, budget);
    }
    // The frame's presses and releases end with it; the key clock moves on.
    void NextFrame() {
        sim::EndModelFrame(world.model, sim::frameMs);
        world.tickMs += sim::frameMs;
    }
};

// Each menu prompt pressed on its menu leaves the next menu on screen. Every case starts from a menu
// on which each prompt the step must hide is shown and each one it must show is not, so a wrong
// prompt, a show for a hide or one missing leaves a different screen.
TEST_F(Menu, EachMenuPromptLeadsFromItsMenuToTheNext) {
    world.model.worn = {sim::Joaat("HATS"), sim::Joaat("BOOTS")};
    struct Case {
        const char* what;
        std::string before;
        const char* press;
        std::string after;
    };
    const Case cases[] = {
        {"music", seatMenu, "INPUT_INTERACT_OPTION1", musicMenu},
        {"back from music", musicMenu, "INPUT_CONTEXT_B", seatMenu},
        {"smoking", seatMenu, "INPUT_CONTEXT_A", smokeMenu},
        // A tap in the music submenu shows the seat menu over the instruments; smoking hides them
        // but for the banjo and the music back prompt.
        {"smoking over the instruments", seatMenu + " " + musicMenu, "INPUT_CONTEXT_A",
         "Cigar SmokeRoll Banjo MusicBack SmokeBack" + LaterPrompts({&orvtest::kSeat}, {"SmokeMenu"})},
        {"back from smoking", smokeMenu, "INPUT_CONTEXT_B", seatMenu},
        {"pastimes", seatMenu, "INPUT_CONTEXT_Y", pastimeMenu},
        {"back from pastimes", pastimeMenu, "INPUT_CONTEXT_B", seatMenu},
        {"close", seatMenu, "INPUT_CONTEXT_B", ""},
        {"close, whatever else shows", "*", "INPUT_CONTEXT_B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowOnly(c.before);
        Press(world, c.press);
        size_t mark = Mark();
        Update();
        // The smoking entry is tested among the leaf prompts, later in the frame, on its own.
        size_t smoke = Mark();
        orv::HandleSmokeMenuEntry(orv::library.prompts);
        EXPECT_EQ(CountOf(world, smoke, "PromptCompleted"), 1);
        EXPECT_EQ(Shown(world.model), c.after);
        EXPECT_EQ(CallFaults(world, mark), "");
        NextFrame();
    }
}

TEST_F(Menu, EachGateShowsItsRootMenuForItsScenario) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> scenarios;
        bool seated, onGround;
        std::string menu;
    };
    const Case cases[] = {
        {"seat", {chair}, true, false, seatMenu},
        {"ground",
         {"WORLD_HUMAN_SIT_GROUND"},
         false,
         true,
         "Close GroundGuitar" + LaterPrompts({&orvtest::kGround}, {})},
        {"wall",
         {"WORLD_HUMAN_LEAN_BACK_WALL"},
         false,
         false,
         "Close LeanWhittle" + LaterPrompts({&orvtest::kWall}, {})},
        {"railing",
         {railing},
         false,
         false,
         "Close RailingSmoke RailingDrink" + LaterPrompts({&orvtest::kRailing}, {})},
        {"bed",
         {bed},
         false,
         false,
         "Close SleepTwoHours SleepFourHours SleepSixHours" + LaterPrompts({&orvtest::kBed}, {})},
        {"a lean that has no menu", {"WORLD_HUMAN_LEAN_POST_LEFT"}, false, false, ""},
    };
    for (const Case& c : cases) {
        Use(c.scenarios);
        context.seated = c.seated;
        context.onGround = c.onGround;
        ShowOnly("");
        TapHotkey();
        size_t mark = Mark();
        Update();
        EXPECT_EQ(Shown(world.model), c.menu) << c.what;
        EXPECT_EQ(CallFaults(world, mark), "") << c.what;
        orv::KeyJustUp(orv::library.keys, hotkey); // a tap no gate took goes stale
        NextFrame();
    }
    EXPECT_TRUE(flags.bedMenuOpen);
}

TEST_F(Menu, TheHotkeyOpensOneMenuAndContextXEveryMenuOffKeyboardAndMouse) {
    // Seated and at a railing at once: the seat gate comes first, the railing gate after it.
    Use({chair, railing});
    context.seated = true;
    struct Case {
        const char* what;
        int32_t setting;
        bool tap, keyboardMouse, contextX;
        std::string shown;
    };
    const Case cases[] = {
        {"hotkey", 89, true, true, false, seatMenu},
        {"hotkey and context X on a gamepad", 89, true, false, true, seatAndRailingMenus},
        {"context X on a gamepad", 89, false, false, true, seatAndRailingMenus},
        {"context X on keyboard and mouse", 89, false, true, true, ""},
        {"hotkey 300: no key can match", 300, true, true, false, ""},
        {"hotkey 300, context X on a gamepad", 300, true, false, true, seatAndRailingMenus},
        {"hotkey -1", -1, true, true, false, ""},
    };
    for (const Case& c : cases) {
        orv::library.settings.promptsHotkey = c.setting;
        world.model.keyboardMouse = c.keyboardMouse;
        context.contextXReleased = c.contextX;
        ShowOnly("");
        if (c.tap) TapHotkey(static_cast<uint32_t>(c.setting));
        Update();
        EXPECT_EQ(Shown(world.model), c.shown) << c.what;
        EXPECT_FALSE(orv::KeyJustUp(orv::library.keys, hotkey)) << c.what << ": the tap was not consumed";
        NextFrame();
    }
}

TEST_F(Menu, TheSeatAndGroundGatesRunBeforeTheCompletionsAndTheOthersAfter) {
    for (bool seated : {true, false}) {
        Use({seated ? chair : "WORLD_HUMAN_SIT_GROUND"});
        context.seated = seated;
        context.onGround = !seated;
        ShowOnly("Close");
        TapHotkey();
        Press(world, "INPUT_CONTEXT_B");
        Update();
        EXPECT_EQ(Shown(world.model), "")
            << (seated ? "seat" : "ground") << " menu, opened again, closed in the same frame";
        NextFrame();
    }

    context.onGround = false;
    Use({railing});
    ShowOnly("RailingSmoke RailingDrink Close");
    TapHotkey();
    Press(world, "INPUT_CONTEXT_B");
    Update();
    EXPECT_EQ(Shown(world.model), "Close RailingSmoke RailingDrink" + LaterPrompts({&orvtest::kRailing}, {}))
        << "closed, then opened again";
}

TEST_F(Menu, ThePastimeEntriesAreDecidedWhenTheSubmenuOpens) {
    struct Case {
        bool hat, boots;
        int32_t shop;
        std::string shown;
    };
    const Case cases[] = {
        {false, false, 0, "CleanGun Whittle PastimeBack"},
        {true, false, 1, "BrushHat Whittle PastimeBack"},
        {false, true, -5, "CleanGun CleanBoots Whittle PastimeBack"},
        {true, true, 2, "CleanBoots BrushHat Whittle PastimeBack"},
    };
    for (const Case& c : cases) {
        const std::string shown =
            c.shown + LaterPrompts({&orvtest::kSeat, c.hat ? &orvtest::kSeatInHat : &orvtest::kSeat,
                                    c.boots ? &orvtest::kSeatInBoots : &orvtest::kSeat},
                                   {"PastimeMenu"});
        sim::Model& m = world.model;
        m.worn.clear();
        if (c.hat) m.worn.push_back(sim::Joaat("HATS"));
        if (c.boots) m.worn.push_back(sim::Joaat("BOOTS"));
        context.shopValue = c.shop;
        ShowOnly("PastimeMenu");
        Press(world, "INPUT_CONTEXT_Y");
        Update();
        EXPECT_EQ(Shown(world.model), shown) << c.hat << c.boots << c.shop;
        NextFrame();

        // Taking the hat off later changes nothing until the submenu is left.
        m.worn.clear();
        size_t mark = Mark();
        Update();
        EXPECT_EQ(Shown(world.model), shown);
        EXPECT_EQ(CountOf(world, mark, "WearsClothingCategory"), 0);
        NextFrame();
    }
}

TEST_F(Menu, TheHolsterPromptFollowsTheHeldItemOutsideScenariosAndChores) {
    struct Case {
        const char* what;
        uint32_t held;
        bool inScenario, carrying, shown, asksScenario;
    };
    const Case cases[] = {
        {"the item, free hands", orv::HolsterItemHash, false, false, true, true},
        {"the item, in a scenario", orv::HolsterItemHash, true, false, false, true},
        {"the item, carrying a chore", orv::HolsterItemHash, false, true, false, true},
        {"another item", sim::Joaat("WEAPON_REVOLVER_CATTLEMAN"), false, false, false, false},
        {"nothing", 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        world.model.heldItem = c.held;
        if (c.inScenario)
            Use({chair});
        else
            Use({});
        context.carryingChore = c.carrying;
        ShowOnly(c.shown ? "" : "HolsterItem"); // so the step must change it
        size_t mark = Mark();
        Update();
        const sim::CallRecord& weapon = world.host.calls[mark];
        EXPECT_EQ(weapon.call.hash, Native("CurrentWeaponHash")) << c.what;
        EXPECT_EQ(weapon.call.count, 5) << c.what;
        EXPECT_EQ(weapon.call.words[2], 1u);
        EXPECT_EQ(weapon.call.words[3], 0u);
        EXPECT_EQ(weapon.call.words[4], 1u);
        EXPECT_EQ(world.host.calls[mark + 1].call.hash == Native("PedUsesAnyScenario"), c.asksScenario)
            << c.what;
        EXPECT_EQ(Shown(world.model), c.shown ? "HolsterItem" : "") << c.what;
        NextFrame();
    }

    // Completing it puts the item away; the prompt goes only when the next frame finds it gone.
    world.model.heldItem = orv::HolsterItemHash;
    Use({});
    context.carryingChore = false;
    Update();
    NextFrame();
    Press(world, "INPUT_CONTEXT_B");
    size_t mark = Mark();
    Update();
    EXPECT_EQ(CountOf(world, mark, "HolsterWeapon"), 1);
    EXPECT_EQ(Shown(world.model), "HolsterItem");
    NextFrame();
    Update();
    EXPECT_EQ(Shown(world.model), "");
}

TEST_F(Menu, TheBedWaitsOnceAndRefusesWhileLeavingOrOverBudget) {
    struct Case {
        const char* what;
        bool leaving;
        int32_t hoursSlept;
        bool opens;
    };
    const Case cases[] = {
        {"in bed", false, 0, true},
        {"four hours slept", false, 4, true},
        {"getting up", true, 0, false},
        {"six hours slept", false, 6, false},
        {"eight hours slept", false, 8, false},
    };
    for (const Case& c : cases) {
        Use({}); // a stay ends: the wait is due again
        Update();
        NextFrame();
        Use({bed});
        context.leavingScenario = c.leaving;
        budget.hoursSlept = c.hoursSlept;
        ShowOnly("");
        TapHotkey();
        size_t waits = Waits().size();
        Update();
        std::vector<std::string> after = Waits();
        ASSERT_EQ(after.size(), waits + 1) << c.what;
        EXPECT_EQ(after.back(), "0 wait 15000") << c.what << ": the wait comes whatever follows";
        EXPECT_TRUE(flags.bedWaitLatch);
        EXPECT_EQ(flags.bedMenuOpen, c.opens) << c.what;
        EXPECT_EQ(Shown(world.model), c.opens ? "Close SleepTwoHours SleepFourHours SleepSixHours" : "")
            << c.what;
        // A refused bed menu leaves the tap in the key table.
        EXPECT_EQ(orv::KeyJustUp(orv::library.keys, hotkey), !c.opens) << c.what;
        NextFrame();

        Update();
        EXPECT_EQ(Waits().size(), after.size()) << c.what << ": one wait per stay";
        NextFrame();
    }
}

TEST_F(Menu, CloseAndLeavingEveryScenarioEndTheBedMenu) {
    Use({bed});
    TapHotkey();
    Update();
    ASSERT_TRUE(flags.bedMenuOpen);
    NextFrame();
    Press(world, "INPUT_CONTEXT_B");
    Update();
    EXPECT_FALSE(flags.bedMenuOpen);
    EXPECT_TRUE(flags.bedWaitLatch) << "Close keeps the stay's wait done";
    EXPECT_EQ(Shown(world.model), "");
    NextFrame();

    // Getting out of bed by the game's own means: everything hidden, both flags cleared, the holster
    // prompt left as it is.
    TapHotkey();
    Update();
    ASSERT_TRUE(flags.bedMenuOpen);
    NextFrame();
    ShowOnly("*");
    world.model.heldItem = orv::HolsterItemHash;
    Use({});
    size_t mark = Mark();
    Update();
    EXPECT_EQ(CallFaults(world, mark), "");
    EXPECT_FALSE(flags.bedMenuOpen);
    EXPECT_FALSE(flags.bedWaitLatch);
    EXPECT_EQ(Shown(world.model), "HolsterItem");
}

// The same through whole frames of the plug-in, the way a player meets it.
struct Play : SimTest {
    void SetUp() override {
        SimTest::SetUp();
        sim::Model& m = world.model;
        m.x = m.y = m.z = 5000.0f;
        sim::LoadPlugin(world, nullptr);
        sim::StepFrame(world);
    }
    void TearDown() override {
        sim::UnloadPlugin();
        SimTest::TearDown();
    }
    void Tap() {
        sim::DeliverKey(world, hotkey, false, false);
        sim::DeliverKey(world, hotkey, true, true);
    }
    void Sit(const char* scenario) { world.model.scenario = scenario ? sim::Joaat(scenario) : 0; }
    std::string After(const char* control) {
        Press(world, control);
        sim::StepFrame(world);
        return Shown(world.model);
    }
    bool PassEnded() {
        std::vector<std::string> lines = Lines(world.host.frame);
        return !lines.empty() && lines.back() == std::to_string(world.host.frame) + " wait 0";
    }
};

TEST_F(Play, SitTapWalkTheSubmenusAndClose) {
    Sit(chair);
    sim::StepFrame(world);
    EXPECT_EQ(Shown(world.model), "");
    Tap();
    sim::StepFrame(world);
    EXPECT_EQ(Shown(world.model), seatMenu);
    EXPECT_EQ(After("INPUT_INTERACT_OPTION1"), musicMenu);
    EXPECT_EQ(After("INPUT_CONTEXT_B"), seatMenu);
    EXPECT_EQ(After("INPUT_CONTEXT_A"), smokeMenu);
    EXPECT_EQ(After("INPUT_CONTEXT_B"), seatMenu);
    EXPECT_EQ(After("INPUT_CONTEXT_Y"),
              "CleanGun Whittle PastimeBack" + LaterPrompts({&orvtest::kSeat}, {"PastimeMenu"}));
    EXPECT_EQ(After("INPUT_CONTEXT_B"), seatMenu);
    EXPECT_EQ(After("INPUT_CONTEXT_B"), "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(After("INPUT_CONTEXT_B"), "") << "nothing left to close";

    // Standing up hides whatever was open.
    Tap();
    sim::StepFrame(world);
    EXPECT_EQ(After("INPUT_INTERACT_OPTION1"), musicMenu);
    Sit(nullptr);
    sim::StepFrame(world);
    EXPECT_EQ(Shown(world.model), "");
}

TEST_F(Play, OnAGamepadReleasingContextXOpensTheGroundMenu) {
    world.model.keyboardMouse = false;
    Sit("WORLD_PLAYER_CAMP_FIRE_SIT");
    sim::StepFrame(world);
    world.model.released.push_back(sim::Joaat("INPUT_CONTEXT_X"));
    sim::StepFrame(world);
    EXPECT_EQ(Shown(world.model), "Close GroundGuitar");
}

TEST_F(Play, TheBedWaitsFifteenSecondsBeforeItsMenuCanOpen) {
    Sit(bed);
    sim::StepFrame(world);
    EXPECT_EQ(Lines(world.host.frame).back(), std::to_string(world.host.frame) + " wait 15000");
    Tap(); // made during the wait: stale by the time the gate looks
    int frames = 0;
    while (!PassEnded() && frames < 1000) {
        sim::StepFrame(world);
        ++frames;
    }
    EXPECT_EQ(frames, 455); // 15000 ms in frames of 33 ms
    EXPECT_EQ(Shown(world.model), "");
    Tap();
    sim::StepFrame(world);
    EXPECT_EQ(Shown(world.model), "Close SleepTwoHours SleepFourHours SleepSixHours");
    EXPECT_EQ(After("INPUT_CONTEXT_B"), "");
}

} // namespace
