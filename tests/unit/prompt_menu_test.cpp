// The prompt menu: the holster prompt, the five gates and the transitions between the menus.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "clock.h"
#include "config/settings.h"
#include "host/keyboard.h"
#include "plugin/entry.h"
#include "prompt_names.h"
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

void Press(const char* control) { sim::TheModel().pressed.push_back(sim::Joaat(control)); }

// The prompt calls made since `mark`, as "S Name" (shown) and "H Name" (hidden) pairs.
std::string Changes(size_t mark) {
    std::string out;
    const std::vector<sim::CallRecord>& calls = sim::Calls();
    for (size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].call.hash != Native("PromptSetEnabled")) continue;
        bool paired = i + 1 < calls.size() && calls[i + 1].call.hash == Native("PromptSetVisible") &&
                      calls[i + 1].call.words[0] == calls[i].call.words[0] &&
                      calls[i + 1].call.words[1] == calls[i].call.words[1];
        out += out.empty() ? "" : ", ";
        out += paired ? (calls[i].call.words[1] ? "S " : "H ") : "? ";
        out += PromptName(static_cast<int32_t>(calls[i].call.words[0]));
    }
    return out;
}

int CountOf(size_t mark, const char* native) {
    int n = 0;
    for (size_t i = mark; i < sim::Calls().size(); ++i) n += sim::Calls()[i].call.hash == Native(native);
    return n;
}

const std::string hideAll =
    "H ChairGuitar, H Banjo, H Concertina, H Harmonica, H MusicMenu, H SmokeMenu, H Close, H SmokeRoll, "
    "H Cigar, H CleanGun, H BrushHat, H CleanBoots, H PastimeMenu, H LeanWhittle, H SleepTwoHours, "
    "H SleepFourHours, H SleepSixHours, H RailingSmoke, H RailingDrink, H MusicBack, H PastimeBack, "
    "H SmokeBack, H Whittle, H GroundGuitar";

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
        orv::LoadModule(); // no settings file here: the hotkey is 89
        orv::CreatePrompts();
        orv::BuildScenarioCatalogue(catalogue);
        context.player = sim::TheModel().player;
        Use({chair});
        sim::SetAnswerer(
            [](void*, const sim::Call& call, uint64_t* result) {
                if (call.hash == Native("PedUsesScenario"))
                    result[0] = sim::Contains(inUse, static_cast<uint32_t>(call.words[1]));
                else if (call.hash == Native("PedUsesAnyScenario"))
                    result[0] = !inUse.empty();
                else
                    sim::AnswerFromModel(nullptr, call, result);
            },
            nullptr);
    }

    static void Use(std::initializer_list<const char*> scenarios) {
        inUse.clear();
        for (const char* s : scenarios) inUse.push_back(sim::Joaat(s));
    }
    static void TapHotkey(uint32_t key = hotkey) {
        orv::KeyboardHandler(key, 1, 0, 0, 0, 0, 0);
        orv::KeyboardHandler(key, 1, 0, 0, 0, 1, 1);
    }
    static void ShowOnly(std::initializer_list<orv::PromptSlot> slots) {
        for (sim::PromptState& p : sim::TheModel().prompts) p.enabled = p.visible = false;
        for (orv::PromptSlot slot : slots) {
            sim::PromptState* p = sim::FindPrompt(orv::promptSet.*slot);
            p->enabled = p->visible = true;
        }
    }
    static size_t Mark() { return sim::Calls().size(); }
    static std::vector<std::string> Waits() {
        std::vector<std::string> out;
        for (const std::string& l : Lines())
            if (l.find(" wait ") != std::string::npos) out.push_back(l);
        return out;
    }
    void Update() { orv::UpdatePromptMenu(flags, context, catalogue, budget); }
    // The frame's presses and releases end with it; the key clock moves on.
    static void NextFrame() {
        sim::EndModelFrame(sim::frameMs);
        sim::AdvanceMs(sim::frameMs);
    }
};

using S = orv::PromptSet;

TEST_F(Menu, EachCompletedPromptAppliesItsRowInOrder) {
    sim::TheModel().worn = {sim::Joaat("HATS"), sim::Joaat("BOOTS")};
    struct Case {
        orv::PromptSlot prompt;
        const char* control;
        std::string row;
    };
    const Case cases[] = {
        {&S::PromptMusicMenu, "INPUT_INTERACT_OPTION1",
         "S ChairGuitar, S Banjo, S Concertina, S Harmonica, H MusicMenu, H SmokeMenu, H PastimeMenu, "
         "H Close, S MusicBack"},
        {&S::PromptPastimeMenu, "INPUT_CONTEXT_Y",
         "H MusicMenu, H SmokeMenu, S Whittle, H PastimeMenu, S PastimeBack, H Close, S BrushHat, "
         "S CleanBoots, S CleanGun"},
        {&S::PromptPastimeBack, "INPUT_CONTEXT_B",
         "S MusicMenu, S SmokeMenu, H CleanGun, H BrushHat, H CleanBoots, S PastimeMenu, S Close, H Whittle, "
         "H PastimeBack"},
        {&S::PromptMusicBack, "INPUT_CONTEXT_B",
         "S MusicMenu, S SmokeMenu, H ChairGuitar, H Harmonica, H Concertina, S PastimeMenu, S Close, "
         "H MusicBack, H Banjo"},
        {&S::PromptSmokeBack, "INPUT_CONTEXT_B",
         "S MusicMenu, S SmokeMenu, S PastimeMenu, H Cigar, H SmokeRoll, H SmokeBack, S Close"},
        {&S::PromptClose, "INPUT_CONTEXT_B", hideAll},
    };
    for (const Case& c : cases) {
        ShowOnly({c.prompt});
        Press(c.control);
        size_t mark = Mark();
        Update();
        // The holster prompt is hidden first in every frame; nothing else is shown or hidden.
        EXPECT_EQ(Changes(mark), "H HolsterItem, " + c.row) << PromptName(orv::promptSet.*c.prompt);
        NextFrame();
    }

    ShowOnly({&S::PromptSmokeMenu});
    Press("INPUT_CONTEXT_A");
    size_t mark = Mark();
    orv::HandleSmokeMenuEntry();
    EXPECT_EQ(Changes(mark), "S SmokeRoll, S Cigar, H ChairGuitar, H Concertina, H Harmonica, H MusicMenu, "
                             "H SmokeMenu, H PastimeMenu, S SmokeBack, H Close");
    EXPECT_EQ(CountOf(mark, "PromptCompleted"), 1);
}

TEST_F(Menu, EachGateShowsItsRootMenuForItsScenario) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> scenarios;
        bool seated, onGround;
        std::string menu;
    };
    const Case cases[] = {
        {"seat", {chair}, true, false, "S MusicMenu, S SmokeMenu, S PastimeMenu, S Close"},
        {"ground", {"WORLD_HUMAN_SIT_GROUND"}, false, true, "S GroundGuitar, S Close"},
        {"wall", {"WORLD_HUMAN_LEAN_BACK_WALL"}, false, false, "S LeanWhittle, S Close"},
        {"railing", {railing}, false, false, "S RailingSmoke, S RailingDrink, S Close"},
        {"bed", {bed}, false, false, "S SleepTwoHours, S SleepFourHours, S SleepSixHours, S Close"},
        {"a lean that has no menu", {"WORLD_HUMAN_LEAN_POST_LEFT"}, false, false, ""},
    };
    for (const Case& c : cases) {
        Use(c.scenarios);
        context.seated = c.seated;
        context.onGround = c.onGround;
        ShowOnly({});
        TapHotkey();
        size_t mark = Mark();
        Update();
        EXPECT_EQ(Changes(mark), c.menu.empty() ? "H HolsterItem" : "H HolsterItem, " + c.menu) << c.what;
        orv::KeyJustUp(hotkey); // a tap no gate took goes stale
        NextFrame();
    }
    EXPECT_TRUE(flags.bedMenuOpen);
}

TEST_F(Menu, TheHotkeyOpensOneMenuAndContextXEveryMenuOffKeyboardAndMouse) {
    // Seated and at a railing at once: the seat gate comes first, the railing gate after it.
    Use({chair, railing});
    context.seated = true;
    const std::string seat = "SmokeMenu MusicMenu Close PastimeMenu";
    struct Case {
        const char* what;
        int32_t setting;
        bool tap, keyboardMouse, contextX;
        std::string shown;
    };
    const Case cases[] = {
        {"hotkey", 89, true, true, false, seat},
        {"hotkey and context X on a gamepad", 89, true, false, true,
         "SmokeMenu MusicMenu Close PastimeMenu RailingSmoke RailingDrink"},
        {"context X on a gamepad", 89, false, false, true,
         "SmokeMenu MusicMenu Close PastimeMenu RailingSmoke RailingDrink"},
        {"context X on keyboard and mouse", 89, false, true, true, ""},
        {"hotkey 300: no key can match", 300, true, true, false, ""},
        {"hotkey 300, context X on a gamepad", 300, true, false, true,
         "SmokeMenu MusicMenu Close PastimeMenu RailingSmoke RailingDrink"},
        {"hotkey -1", -1, true, true, false, ""},
    };
    for (const Case& c : cases) {
        orv::settings.promptsHotkey = c.setting;
        sim::TheModel().keyboardMouse = c.keyboardMouse;
        context.contextXReleased = c.contextX;
        ShowOnly({});
        if (c.tap) TapHotkey(static_cast<uint32_t>(c.setting));
        Update();
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_FALSE(orv::KeyJustUp(hotkey)) << c.what << ": the tap was not consumed";
        NextFrame();
    }
}

TEST_F(Menu, TheSeatAndGroundGatesRunBeforeTheCompletionsAndTheOthersAfter) {
    for (bool seated : {true, false}) {
        Use({seated ? chair : "WORLD_HUMAN_SIT_GROUND"});
        context.seated = seated;
        context.onGround = !seated;
        ShowOnly({&S::PromptClose});
        TapHotkey();
        Press("INPUT_CONTEXT_B");
        Update();
        EXPECT_EQ(Shown(), "") << (seated ? "seat" : "ground")
                               << " menu, opened again, closed in the same frame";
        NextFrame();
    }

    context.onGround = false;
    Use({railing});
    ShowOnly({&S::PromptRailingSmoke, &S::PromptRailingDrink, &S::PromptClose});
    TapHotkey();
    Press("INPUT_CONTEXT_B");
    Update();
    EXPECT_EQ(Shown(), "Close RailingSmoke RailingDrink") << "closed, then opened again";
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
        sim::Model& m = sim::TheModel();
        m.worn.clear();
        if (c.hat) m.worn.push_back(sim::Joaat("HATS"));
        if (c.boots) m.worn.push_back(sim::Joaat("BOOTS"));
        context.shopValue = c.shop;
        ShowOnly({&S::PromptPastimeMenu});
        Press("INPUT_CONTEXT_Y");
        Update();
        EXPECT_EQ(Shown(), c.shown) << c.hat << c.boots << c.shop;
        NextFrame();

        // Taking the hat off later changes nothing until the submenu is left.
        m.worn.clear();
        size_t mark = Mark();
        Update();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(CountOf(mark, "WearsClothingCategory"), 0);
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
        sim::TheModel().heldItem = c.held;
        if (c.inScenario)
            Use({chair});
        else
            Use({});
        context.carryingChore = c.carrying;
        size_t mark = Mark();
        Update();
        const sim::CallRecord& weapon = sim::Calls()[mark];
        EXPECT_EQ(weapon.call.hash, Native("CurrentWeaponHash")) << c.what;
        EXPECT_EQ(weapon.call.count, 5) << c.what;
        EXPECT_EQ(weapon.call.words[2], 1u);
        EXPECT_EQ(weapon.call.words[3], 0u);
        EXPECT_EQ(weapon.call.words[4], 1u);
        EXPECT_EQ(sim::Calls()[mark + 1].call.hash == Native("PedUsesAnyScenario"), c.asksScenario) << c.what;
        EXPECT_EQ(Changes(mark).rfind(c.shown ? "S HolsterItem" : "H HolsterItem", 0), 0u) << c.what;
        NextFrame();
    }

    // Completing it puts the item away; the prompt goes only when the next frame finds it gone.
    sim::TheModel().heldItem = orv::HolsterItemHash;
    Use({});
    context.carryingChore = false;
    Update();
    NextFrame();
    Press("INPUT_CONTEXT_B");
    size_t mark = Mark();
    Update();
    EXPECT_EQ(CountOf(mark, "HolsterWeapon"), 1);
    EXPECT_EQ(Shown(), "HolsterItem");
    NextFrame();
    Update();
    EXPECT_EQ(Shown(), "");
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
        ShowOnly({});
        TapHotkey();
        size_t waits = Waits().size();
        Update();
        std::vector<std::string> after = Waits();
        ASSERT_EQ(after.size(), waits + 1) << c.what;
        EXPECT_EQ(after.back(), "0 wait 15000") << c.what << ": the wait comes whatever follows";
        EXPECT_TRUE(flags.bedWaitLatch);
        EXPECT_EQ(flags.bedMenuOpen, c.opens) << c.what;
        EXPECT_EQ(Shown(), c.opens ? "Close SleepTwoHours SleepFourHours SleepSixHours" : "") << c.what;
        // A refused bed menu leaves the tap in the key table.
        EXPECT_EQ(orv::KeyJustUp(hotkey), !c.opens) << c.what;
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
    Press("INPUT_CONTEXT_B");
    Update();
    EXPECT_FALSE(flags.bedMenuOpen);
    EXPECT_TRUE(flags.bedWaitLatch) << "Close keeps the stay's wait done";
    EXPECT_EQ(Shown(), "");
    NextFrame();

    // Getting out of bed by the game's own means: everything hidden, both flags cleared, the holster
    // prompt left as it is.
    TapHotkey();
    Update();
    ASSERT_TRUE(flags.bedMenuOpen);
    NextFrame();
    sim::FindPrompt(orv::promptSet.PromptHolsterItem)->visible = true;
    sim::FindPrompt(orv::promptSet.PromptHolsterItem)->enabled = true;
    sim::TheModel().heldItem = orv::HolsterItemHash;
    Use({});
    size_t mark = Mark();
    Update();
    EXPECT_EQ(Changes(mark), "S HolsterItem, " + hideAll);
    EXPECT_FALSE(flags.bedMenuOpen);
    EXPECT_FALSE(flags.bedWaitLatch);
    EXPECT_EQ(Shown(), "HolsterItem");
}

// The same through whole frames of the plug-in, the way a player meets it.
struct Play : SimTest {
    void SetUp() override {
        SimTest::SetUp();
        sim::Model& m = sim::TheModel();
        m.x = m.y = m.z = 5000.0f;
        sim::LoadPlugin(nullptr);
        sim::StepFrame();
    }
    void TearDown() override {
        sim::UnloadPlugin();
        SimTest::TearDown();
    }
    static void Tap() {
        sim::DeliverKey(hotkey, false, false);
        sim::DeliverKey(hotkey, true, true);
    }
    static void Sit(const char* scenario) { sim::TheModel().scenario = scenario ? sim::Joaat(scenario) : 0; }
    static std::string After(const char* control) {
        Press(control);
        sim::StepFrame();
        return Shown();
    }
    static bool PassEnded() {
        std::vector<std::string> lines = Lines(sim::Frame());
        return !lines.empty() && lines.back() == std::to_string(sim::Frame()) + " wait 0";
    }
};

TEST_F(Play, SitTapWalkTheSubmenusAndClose) {
    const std::string seat = "SmokeMenu MusicMenu Close PastimeMenu";
    Sit(chair);
    sim::StepFrame();
    EXPECT_EQ(Shown(), "");
    Tap();
    sim::StepFrame();
    EXPECT_EQ(Shown(), seat);
    EXPECT_EQ(After("INPUT_INTERACT_OPTION1"), "ChairGuitar Harmonica Banjo Concertina MusicBack");
    EXPECT_EQ(After("INPUT_CONTEXT_B"), seat);
    EXPECT_EQ(After("INPUT_CONTEXT_A"), "Cigar SmokeRoll SmokeBack");
    EXPECT_EQ(After("INPUT_CONTEXT_B"), seat);
    EXPECT_EQ(After("INPUT_CONTEXT_Y"), "CleanGun Whittle PastimeBack");
    EXPECT_EQ(After("INPUT_CONTEXT_B"), seat);
    EXPECT_EQ(After("INPUT_CONTEXT_B"), "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(After("INPUT_CONTEXT_B"), "") << "nothing left to close";

    // Standing up hides whatever was open.
    Tap();
    sim::StepFrame();
    EXPECT_EQ(After("INPUT_INTERACT_OPTION1"), "ChairGuitar Harmonica Banjo Concertina MusicBack");
    Sit(nullptr);
    sim::StepFrame();
    EXPECT_EQ(Shown(), "");
}

TEST_F(Play, OnAGamepadReleasingContextXOpensTheGroundMenu) {
    sim::TheModel().keyboardMouse = false;
    Sit("WORLD_PLAYER_CAMP_FIRE_SIT");
    sim::StepFrame();
    sim::TheModel().released.push_back(sim::Joaat("INPUT_CONTEXT_X"));
    sim::StepFrame();
    EXPECT_EQ(Shown(), "Close GroundGuitar");
}

TEST_F(Play, TheBedWaitsFifteenSecondsBeforeItsMenuCanOpen) {
    Sit(bed);
    sim::StepFrame();
    EXPECT_EQ(Lines(sim::Frame()).back(), std::to_string(sim::Frame()) + " wait 15000");
    Tap(); // made during the wait: stale by the time the gate looks
    int frames = 0;
    while (!PassEnded() && frames < 1000) {
        sim::StepFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 455); // 15000 ms in frames of 33 ms
    EXPECT_EQ(Shown(), "");
    Tap();
    sim::StepFrame();
    EXPECT_EQ(Shown(), "Close SleepTwoHours SleepFourHours SleepSixHours");
    EXPECT_EQ(After("INPUT_CONTEXT_B"), "");
}

} // namespace
