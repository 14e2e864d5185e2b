// The typed native layer: the words each operation pushes and the bytes it reads back.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <vector>

#include "catalogue.h"
#include "host/natives.h"
#include "sim_fixture.h"

namespace {

using orvtest::SimTest;

struct Natives : SimTest {
    static const sim::CallRecord& Last() { return sim::Calls().back(); }
    static std::vector<uint64_t> Words() {
        const sim::Call& c = Last().call;
        return std::vector<uint64_t>(c.words, c.words + c.count);
    }
};

TEST_F(Natives, IntegersAreZeroExtendedAndFloatsPushTheirBitPattern) {
    struct Case {
        const char* what;
        void (*call)();
        uint64_t hash;
        std::vector<uint64_t> words;
    };
    const Case cases[] = {
        {"float 1.0 and 0.0", [] { orv::CamOrbitRange(1.0f, 0.0f); }, 0x2126C740A4AC370B, {0x3F800000, 0}},
        {"negative handle", [] { orv::PromptSetEnabled(-1, true); }, 0x8A0FB4D03A630D21, {0xFFFFFFFF, 1}},
        {"hash above 2^31",
         [] { orv::PromptSetControl(7, 0xDEADBEEF); },
         0xB5352B7494A08258,
         {7, 0xDEADBEEF}},
        {"fixed arguments", [] { orv::DisableControl(0x1234); }, 0xFE99B66D079CF6BC, {0, 0x1234, 1}},
        {"core overpower",
         [] { orv::CoreOverpower(2, 1, 500.0f); },
         0x4AF5A4C7B9157D14,
         {2, 1, std::bit_cast<uint32_t>(500.0f), 1}},
        {"clock step", [] { orv::AddClockTime(); }, 0xAB7C251C7701D336, {0, 0, 30}},
        {"no arguments", [] { orv::PlayerPed(); }, 0x096275889B8E0EE0, {}},
        {"attribute cap", [] { orv::SetAttributePoints(31); }, 0x09A59688C26D88DF, {31, 16, 770}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Last().call.hash, c.hash) << c.what;
        EXPECT_EQ(Words(), c.words) << c.what;
    }
}

TEST_F(Natives, ScenarioPointsGoToTheGameExactlyAsTheGameTakesThem) {
    orv::CreateScenarioPoint(0xABCDEF01, {1.5f, -2.0f, 3.25f}, 90.0f);
    EXPECT_EQ(Words(), (std::vector<uint64_t>{0xABCDEF01, std::bit_cast<uint32_t>(1.5f),
                                              std::bit_cast<uint32_t>(-2.0f), std::bit_cast<uint32_t>(3.25f),
                                              std::bit_cast<uint32_t>(90.0f), 0, 0xFFFFFFFFFFFFFFFF, 1}));
    for (bool flag : {true, false}) {
        orv::UseScenarioPoint(2, 501, flag);
        uint64_t f = flag ? 1 : 0;
        EXPECT_EQ(Words(), (std::vector<uint64_t>{2, 501, 0, 0x00000000FFFFFFFF, f, 0, 0, f, 0xCE810000, f}));
    }
}

TEST_F(Natives, TextsPushTheAddressOfTheirBytes) {
    static const char name[] = "INPUT_CONTEXT_Y";
    orv::Hash h = orv::HashOf(name);
    EXPECT_EQ(Words(), (std::vector<uint64_t>{reinterpret_cast<uintptr_t>(name)}));
    EXPECT_EQ(h, sim::Joaat("input_context_y"));
    orv::GameText t = orv::LiteralString("Play the banjo");
    ASSERT_EQ(Last().call.count, 3);
    EXPECT_EQ(Last().call.words[0], 10u);
    EXPECT_STREQ(reinterpret_cast<const char*>(Last().call.words[1]), "LITERAL_STRING");
    EXPECT_STREQ(reinterpret_cast<const char*>(Last().call.words[2]), "Play the banjo");
    orv::PromptSetText(101, t); // the game text goes back unchanged
    EXPECT_EQ(Words(), (std::vector<uint64_t>{101, t.pointer}));
}

TEST_F(Natives, ResultsAreReadFromTheirOwnBytesOnly) {
    // The model leaves junk above every 32-bit answer and between the coordinates.
    sim::Model& m = sim::TheModel();
    m.x = 1.0f;
    m.y = -2.5f;
    m.z = 300.125f;
    m.gameTimer = -5;
    m.heldItem = 0x5C54EFD4;
    orv::Vector3 v = orv::EntityCoords(m.player);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, -2.5f); // byte 8, not byte 4
    EXPECT_EQ(v.z, 300.125f);
    EXPECT_EQ(orv::GameTimer(), -5);
    EXPECT_FALSE(orv::PedUsesAnyScenario(m.player));
    uint32_t held = 0;
    orv::CurrentWeaponHash(m.player, &held);
    EXPECT_EQ(held, 0x5C54EFD4u);
    EXPECT_EQ(Words(), (std::vector<uint64_t>{static_cast<uint32_t>(m.player),
                                              reinterpret_cast<uintptr_t>(&held), 1, 0, 1}));
}

TEST_F(Natives, TheSubstituteGameKnowsEveryNativeByName) {
    int count = 0;
    const sim::NativeInfo* all = sim::NativeCatalogue(&count);
    EXPECT_EQ(count, 59);
    for (int i = 0; i < count; ++i) EXPECT_EQ(sim::FindNative(all[i].hash), &all[i]) << all[i].name;
}

TEST_F(Natives, TheRecordShowsWordsByKindAndNoAddress) {
    orv::Hash h = orv::HashOf("INPUT_CONTEXT_Y");
    orv::PromptSetControl(101, h);
    orv::CamOrbitRange(1.0f, 2.75f);
    orv::CreateScenarioPoint(h, {0, 0, 0}, 0);
    orv::GameText t = orv::LiteralString("a\"b");
    orv::PromptSetText(101, t);
    EXPECT_EQ(Lines(0),
              (std::vector<std::string>{
                  "0 FD340785ADF8CFB7 HashOf \"INPUT_CONTEXT_Y\" = 0xD51B784F<INPUT_CONTEXT_Y>",
                  "0 B5352B7494A08258 PromptSetControl 101 0xD51B784F<INPUT_CONTEXT_Y>",
                  "0 2126C740A4AC370B CamOrbitRange f:3F800000(1) f:40300000(2.75)",
                  "0 94B745CE41DB58A1 CreateScenarioPoint 0xD51B784F<INPUT_CONTEXT_Y> f:00000000(0) "
                  "f:00000000(0) f:00000000(0) f:00000000(0) 0 0xFFFFFFFFFFFFFFFF 1 = 501",
                  "0 FA925AC00EB830B9 LiteralString 10 \"LITERAL_STRING\" \"a\\x22b\" = t1",
                  "0 5DD02A8318420DD7 PromptSetText 101 t1",
              }));
}

} // namespace
