// The typed native layer: every wrapper against its row of the native table, the words each pushes and
// the bytes it reads back.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "host/natives.h"
#include "model/usual_answers.h"
#include "sim_fixture.h"

namespace {

using orv::native::N;
using orv::native::NativeHash;
using orv::native::RowOf;
using orvtest::SimTest;

// Checks look only at the newest call the host recorded, so a test must read what it needs before
// it calls the next native.
struct Natives : SimTest {
    // Needs at least one recorded call, since back() of an empty list is undefined.
    const sim::CallRecord& Last() const { return world.host.calls.back(); }
    // Copies exactly the words that were pushed, so comparing the result with an expected list
    // checks the count as well as the values: one word too many fails even if the rest agree.
    std::vector<uint64_t> Words() const {
        const sim::Call& c = Last().call;
        return std::vector<uint64_t>(c.words, c.words + c.count);
    }
};

// Each wrapper with arguments that show a wrong encoding: handles below 0, hashes and floats with the
// top bit set. A row without a line here fails the test.
struct WrapperCall {
    // The row the call must land on; it also picks the tally that shows every native has its line.
    N native;
    // A plain function pointer, so the lambdas below can capture nothing and take their arguments
    // from constants at namespace scope.
    void (*call)();
};

// As 32 bits this is 0xFFFFFFFE. Widened with its sign it would become 0xFFFFFFFFFFFFFFFE, whose
// high half Fits refuses.
constexpr orv::Ped ped = -2;
// Bit 31 is set, so a trip through a signed int would show as 0xFFFFFFFFDEADBEEF.
constexpr orv::Hash hash = 0xDEADBEEF;
// Stands at namespace scope so that a lambda without captures can pass its address, which stays
// valid and is never null.
uint32_t heldOut = 0;

// The order of the lines is free, as they are counted by native. A line may make more than one
// call, as PromptSetText does with its inner LiteralString, provided the native under test is
// called last.
const WrapperCall wrappers[] = {
    {N::PromptRegisterBegin, [] { orv::PromptRegisterBegin(); }},
    {N::PromptSetControl, [] { orv::PromptSetControl(ped, hash); }},
    {N::LiteralString, [] { orv::LiteralString("text"); }},
    {N::PromptSetText, [] { orv::PromptSetText(ped, orv::LiteralString("text")); }},
    {N::PromptSetStandardMode, [] { orv::PromptSetStandardMode(ped); }},
    {N::PromptRegisterEnd, [] { orv::PromptRegisterEnd(ped); }},
    {N::PromptSetPriority, [] { orv::PromptSetPriority(ped); }},
    {N::PromptSetEnabled, [] { orv::PromptSetEnabled(ped, true); }},
    {N::PromptSetVisible, [] { orv::PromptSetVisible(ped, true); }},
    {N::PromptCompleted, [] { orv::PromptCompleted(ped); }},
    {N::HashOf, [] { orv::HashOf("INPUT_CONTEXT_Y"); }},
    {N::PlayerPed, [] { orv::PlayerPed(); }},
    {N::PlayerId, [] { orv::PlayerId(); }},
    {N::PedUsesScenario, [] { orv::PedUsesScenario(ped, hash); }},
    {N::PedUsesAnyScenario, [] { orv::PedUsesAnyScenario(ped); }},
    {N::PedLeavingScenario, [] { orv::PedLeavingScenario(ped); }},
    {N::ControlJustReleased, [] { orv::ControlJustReleased(hash); }},
    {N::ControlJustPressed, [] { orv::ControlJustPressed(hash); }},
    {N::DisableControl, [] { orv::DisableControl(hash); }},
    {N::UsingKeyboardMouse, [] { orv::UsingKeyboardMouse(); }},
    {N::GameTimer, [] { orv::GameTimer(); }},
    {N::ClockHours, [] { orv::ClockHours(); }},
    {N::AddClockTime, [] { orv::AddClockTime(); }},
    {N::RandomInt, [] { orv::RandomInt(); }},
    {N::ScreenFadeOut, [] { orv::ScreenFadeOut(-1); }},
    {N::ScreenFadeIn, [] { orv::ScreenFadeIn(-1); }},
    {N::ClearTasksNow, [] { orv::ClearTasksNow(ped); }},
    {N::ClearTasks, [] { orv::ClearTasks(ped); }},
    {N::EntityCoords, [] { orv::EntityCoords(ped); }},
    {N::EntityHeading, [] { orv::EntityHeading(ped); }},
    {N::Distance3,
     [] {
         // The negative floats set the sign bit: -1.5f is 0xBFC00000 and -5.5f is 0xC0B00000, and
         // both must arrive with a zero high half.
         orv::Distance3({-1.5f, 2, 3}, {4, -5.5f, 6});
     }},
    {N::CoreValue, [] { orv::CoreValue(ped); }},
    {N::SetCoreValue, [] { orv::SetCoreValue(ped, -1, -3); }},
    {N::CoreOverpower, [] { orv::CoreOverpower(ped, -1, -1.5f); }},
    {N::RestoreStamina, [] { orv::RestoreStamina(ped); }},
    {N::PostFxPlay, [] { orv::PostFxPlay(); }},
    {N::PostFxStop, [] { orv::PostFxStop(); }},
    {N::CreateScenarioPoint,
     [] {
         // The heading is negative for the same reason as the coordinate: -90.0f is 0xC2B40000,
         // which widened as a signed number would fill the high half.
         orv::CreateScenarioPoint(hash, {-1.5f, 2, 3}, -90.0f);
     }},
    {N::UseScenarioPoint, [] { orv::UseScenarioPoint(ped, -3, true); }},
    {N::CamOrbitRange, [] { orv::CamOrbitRange(-1.5f, 2.0f); }},
    {N::PianoCameraHint, [] { orv::PianoCameraHint(); }},
    {N::PedLeanSign, [] { orv::PedLeanSign(ped); }},
    {N::ScriptRunCount, [] { orv::ScriptRunCount(hash); }},
    {N::HeldWeaponEntity, [] { orv::HeldWeaponEntity(ped); }},
    {N::EntityAsObject, [] { orv::EntityAsObject(ped); }},
    {N::SetWeaponWear, [] { orv::SetWeaponWear(ped); }},
    {N::CurrentWeaponHash, [] { orv::CurrentWeaponHash(ped, &heldOut); }},
    {N::HolsterWeapon, [] { orv::HolsterWeapon(ped); }},
    {N::WipeDamageDecals, [] { orv::WipeDamageDecals(ped); }},
    {N::WipeDecorations, [] { orv::WipeDecorations(ped); }},
    {N::WipeDirt, [] { orv::WipeDirt(ped); }},
    {N::WearsClothingCategory, [] { orv::WearsClothingCategory(ped, hash); }},
    {N::CombatSignal, [] { orv::CombatSignal(-1); }},
    {N::PedInCombat, [] { orv::PedInCombat(ped); }},
    {N::SetAudioFlag, [] { orv::SetAudioFlag(true); }},
    {N::PlayerHorse, [] { orv::PlayerHorse(-1); }},
    {N::PedMount, [] { orv::PedMount(ped); }},
    {N::AttributePoints, [] { orv::AttributePoints(ped); }},
    {N::SetAttributePoints, [] { orv::SetAttributePoints(ped); }},
    {N::GetCurrentLanguage, [] { orv::GetCurrentLanguage(); }},
};

// What a word of each kind may hold: 32-bit kinds leave the high half zero, a bool is 0 or 1, an
// address is not null.
bool Fits(char kind, uint64_t word) {
    switch (kind) {
    case 'i':
    case 'h':
    case 'f':
        // The shift leaves only the high half: 0xFFFFFFFE gives 0 and fits, 0xFFFFFFFFFFFFFFFE
        // gives 0xFFFFFFFF and does not.
        return word >> 32 == 0;
    case 'b':
        // Stricter than "not zero is true": a word of 2, or a bool with stray bits above it,
        // fails.
        return word <= 1;
    case 's':
    case 't':
    case 'o':
        return word != 0;
    default:
        // A kind without a case above may use all 64 bits, so no value of it can be refused here.
        return true;
    }
}

// Runs each line of the table and holds the recorded call against its row: hash, number of words,
// the range of each word, and the name in the written record. The exact values are left to the
// tests that follow.
TEST_F(Natives, EveryWrapperCallsItsOwnRowWithTheWordsTheRowDecodes) {
    // One tally per native, indexed by the enum's value, which is also the index into the native
    // table.
    std::vector<int> lines(orv::native::count, 0);
    for (const WrapperCall& w : wrappers) {
        const orv::native::Row& row = RowOf(w.native);
        ++lines[static_cast<size_t>(w.native)];
        w.call();
        const sim::Call& c = Last().call;
        EXPECT_EQ(c.hash, row.hash) << row.name;
        // This one must stop the test: the loop below indexes row.args by the call's count, and a
        // larger count would run past the end of the string.
        ASSERT_EQ(static_cast<size_t>(c.count), std::strlen(row.args)) << row.name;
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(Fits(row.args[i], c.words[i])) << row.name << " word " << i << " " << c.words[i];
        // The record names the call by its row.
        char head[40];
        // The hash is padded to 16 digits, so with the space it takes 17 characters and leaves 22
        // for the name before snprintf cuts it. A longer name would be compared only as far as it
        // fits.
        std::snprintf(head, sizeof head, "%016llX %s", static_cast<unsigned long long>(row.hash), row.name);
        const std::string last = Lines().back();
        // Skips the number and space that open a record line, then compares just as many
        // characters as the head has, leaving out arguments and result.
        EXPECT_EQ(last.substr(last.find(' ') + 1, std::strlen(head)), head);
    }
    // A tally of 0 is a native without a line in wrappers, 2 is one listed twice; both fail with
    // the native's name.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], 1) << orv::native::table[i].name;
}

// Here the words are compared whole, including the fixed ones a wrapper adds itself:
// DisableControl takes one hash yet pushes 0, the hash and 1.
TEST_F(Natives, IntegersAreZeroExtendedAndFloatsPushTheirBitPattern) {
    struct Case {
        const char* what;
        void (*call)();
        N native;
        std::vector<uint64_t> words;
    };
    // 1.0f must go as its bits, 0x3F800000, not as the integer 1, and the handle -1 as 0xFFFFFFFF,
    // not as 64 set bits.
    const Case cases[] = {
        {"float 1.0 and 0.0", [] { orv::CamOrbitRange(1.0f, 0.0f); }, N::CamOrbitRange, {0x3F800000, 0}},
        {"negative handle", [] { orv::PromptSetEnabled(-1, true); }, N::PromptSetEnabled, {0xFFFFFFFF, 1}},
        {"hash above 2^31",
         [] { orv::PromptSetControl(7, 0xDEADBEEF); },
         N::PromptSetControl,
         {7, 0xDEADBEEF}},
        {"fixed arguments", [] { orv::DisableControl(0x1234); }, N::DisableControl, {0, 0x1234, 1}},
        {"core overpower",
         [] { orv::CoreOverpower(2, 1, 500.0f); },
         N::CoreOverpower,
         {2, 1, std::bit_cast<uint32_t>(500.0f), 1}},
        {"clock step", [] { orv::AddClockTime(); }, N::AddClockTime, {0, 0, 30}},
        {"no arguments", [] { orv::PlayerPed(); }, N::PlayerPed, {}},
        {"attribute cap", [] { orv::SetAttributePoints(31); }, N::SetAttributePoints, {31, 16, 770}},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Last().call.hash, NativeHash(c.native)) << c.what;
        EXPECT_EQ(Words(), c.words) << c.what;
    }
}

TEST_F(Natives, ScenarioPointsGoToTheGameExactlyAsTheGameTakesThem) {
    orv::CreateScenarioPoint(0xABCDEF01, {1.5f, -2.0f, 3.25f}, 90.0f);
    // The word of 64 set bits is meant to be full width, unlike a handle of -1, which fills only
    // the low half.
    EXPECT_EQ(Words(), (std::vector<uint64_t>{0xABCDEF01, std::bit_cast<uint32_t>(1.5f),
                                              std::bit_cast<uint32_t>(-2.0f), std::bit_cast<uint32_t>(3.25f),
                                              std::bit_cast<uint32_t>(90.0f), 0, 0xFFFFFFFFFFFFFFFF, 1}));
    // Both values are tried because the flag is pushed three times, as the fifth, eighth and tenth
    // words; a place that held a constant instead would pass with one value and fail with the
    // other.
    for (bool flag : {true, false}) {
        orv::UseScenarioPoint(2, 501, flag);
        uint64_t f = flag ? 1 : 0;
        // The fourth word has only its low half set, in contrast to the full-width word
        // CreateScenarioPoint pushes.
        EXPECT_EQ(Words(), (std::vector<uint64_t>{2, 501, 0, 0x00000000FFFFFFFF, f, 0, 0, f, 0xCE810000, f}));
    }
}

TEST_F(Natives, TextsPushTheAddressOfTheirBytes) {
    static const char name[] = "INPUT_CONTEXT_Y";
    orv::Hash h = orv::HashOf(name);
    // Compares addresses, not characters: a wrapper that pushed a copy of the text would fail.
    EXPECT_EQ(Words(), (std::vector<uint64_t>{reinterpret_cast<uintptr_t>(name)}));
    // The name went in as capitals and is checked against the lower-case spelling, so the hash
    // must not depend on case.
    EXPECT_EQ(h, sim::Joaat("input_context_y"));
    orv::GameText t = orv::LiteralString("Play the banjo");
    // Stops the test on any other count, because the lines below read words 1 and 2 as pointers.
    ASSERT_EQ(Last().call.count, 3);
    EXPECT_EQ(Last().call.words[0], 10u);
    EXPECT_STREQ(reinterpret_cast<const char*>(Last().call.words[1]), "LITERAL_STRING");
    EXPECT_STREQ(reinterpret_cast<const char*>(Last().call.words[2]), "Play the banjo");
    orv::PromptSetText(101, t); // the game text goes back unchanged
    EXPECT_EQ(Words(), (std::vector<uint64_t>{101, t.pointer}));
}

TEST_F(Natives, ResultsAreReadFromTheirOwnBytesOnly) {
    // The model leaves junk above every 32-bit answer and between the coordinates.
    sim::Model& m = world.model;
    // Each coordinate sits in a slot of 8 bytes, so x, y and z start at bytes 0, 8 and 16. Three
    // different values make a read at the wrong offset show.
    m.x = 1.0f;
    m.y = -2.5f;
    m.z = 300.125f;
    // A negative time shows that the low 32 bits are read as a signed number, with the junk above
    // them dropped.
    m.gameTimer = -5;
    m.heldItem = 0x5C54EFD4;
    orv::Vector3 v = orv::EntityCoords(m.player);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, -2.5f); // byte 8, not byte 4
    EXPECT_EQ(v.z, 300.125f);
    EXPECT_EQ(orv::GameTimer(), -5);
    // Testing the whole 64-bit word would take the junk above a zero answer for true.
    EXPECT_FALSE(orv::PedUsesAnyScenario(m.player));
    uint32_t held = 0;
    orv::CurrentWeaponHash(m.player, &held);
    EXPECT_EQ(held, 0x5C54EFD4u);
    // The cast to uint32_t comes before the widening to 64 bits, so the expected handle is
    // zero-extended just as the wrapper pushes it.
    EXPECT_EQ(Words(), (std::vector<uint64_t>{static_cast<uint32_t>(m.player),
                                              reinterpret_cast<uintptr_t>(&held), 1, 0, 1}));
}

TEST_F(Natives, TheRecordShowsWordsByKindAndNoAddress) {
    orv::Hash h = orv::HashOf("INPUT_CONTEXT_Y");
    orv::PromptSetControl(101, h);
    orv::CamOrbitRange(1.0f, 2.75f);
    orv::CreateScenarioPoint(h, {0, 0, 0}, 0);
    // The quote inside the text has to come out as \x22, so that it cannot be taken for the end of
    // the quoted text in the record.
    orv::GameText t = orv::LiteralString("a\"b");
    // The record must write this pointer as t1, the name it gave to LiteralString's result. The
    // address itself could differ from run to run and would make the expected lines unstable.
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

// A native the model has no rule for answers zeros whatever the world says: each one answers from a
// case of the model, or bears a mark of the game's usual answer, which those zeros must be.
TEST_F(Natives, EveryNativeHasAModelAnswerOrAMarkOfTheGamesUsualAnswer) {
    static const char text[] = "";
    for (const orv::native::Row& row : orv::native::table) {
        // A new model for every row, so that what one native changes cannot alter the answer of
        // the next.
        sim::Model model;
        sim::Call call;
        call.hash = row.hash;
        call.count = static_cast<int>(std::strlen(row.args));
        uint32_t out = 0;
        for (int i = 0; i < call.count; ++i) {
            const char kind = row.args[i];
            // Text and out kinds get real addresses because a rule may read or write through them;
            // every other kind gets 0.
            call.words[i] = kind == 's' || kind == 't' ? reinterpret_cast<uintptr_t>(text)
                            : kind == 'o'              ? reinterpret_cast<uintptr_t>(&out)
                                                       : 0;
        }
        // Starts as zeros, so a native that nothing answers reads as 0 in the comparison with its
        // mark.
        uint64_t result[4] = {};
        const bool rule = sim::ModelAnswer(model, call, result);
        int marks = 0;
        const sim::UsualAnswer* mark = nullptr;
        // Goes through the whole list instead of stopping at the first match, so that a native
        // marked twice is counted and reported.
        for (const sim::UsualAnswer& u : sim::kUsualAnswers)
            if (NativeHash(u.native) == row.hash) ++marks, mark = &u;
        EXPECT_LE(marks, 1) << "native " << row.name << ": marked " << marks
                            << " times in kUsualAnswers (sim/model/usual_answers.h); keep one";
        // Of the four combinations, a rule alone passes, neither fails and both fail. A mark alone
        // passes only if the first result word equals its answer: a mark of 1 against a result of
        // 0 means the native needs a rule.
        if (!rule && !mark)
            ADD_FAILURE()
                << "native " << row.name
                << ": the game model has no answer for it, so it answers 0 whatever the world; give it a "
                   "case NativeHash(N::"
                << row.name
                << ") in sim/model/answers.cpp, or a row in kUsualAnswers (sim/model/usual_answers.h) "
                   "naming the game's usual answer";
        else if (rule && mark)
            ADD_FAILURE()
                << "native " << row.name
                << ": the game model answers it (sim/model/answers.cpp), yet kUsualAnswers "
                   "(sim/model/usual_answers.h) marks it as one it has no rule for; remove the mark";
        else if (mark && result[0] != mark->answer)
            ADD_FAILURE() << "native " << row.name << ": kUsualAnswers (sim/model/usual_answers.h) gives the "
                          << "game's usual answer as " << mark->answer
                          << ", the model without a rule answers " << result[0]
                          << "; give it a case NativeHash(N::" << row.name
                          << ") in sim/model/answers.cpp that answers so";
    }
}

} // namespace
