// The record written and read back by one code: every kind of word as the host writes it, the reader
// taking back exactly that text (and nothing else), and whole sessions read back line for line.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "record/line.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using sim::record::Line;
using sim::record::What;

uint64_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }
uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Each line read back gives the same text when written again.
void ExpectReadBack(const std::string& record, const std::string& where) {
    Line line;
    int number = 0;
    for (const std::string& text : LinesOf(record)) {
        ++number;
        ASSERT_TRUE(sim::record::ReadLine(text, line)) << where << ":" << number << ": " << text;
        std::string again;
        sim::record::WriteLine(line, again);
        ASSERT_EQ(again, text + "\n") << where << ":" << number;
    }
}

struct Record : orvtest::SimTest {
    static void Call(const char* name, std::initializer_list<uint64_t> words) {
        const orv::host::Door& door = sim::SubstituteDoor();
        door.nativeInit(Native(name));
        for (uint64_t w : words) door.nativePush64(w);
        door.nativeCall();
    }
};

TEST_F(Record, EveryKindOfWordIsWrittenByItsRowAndReadBackAsItWas) {
    static const char control[] = "INPUT_CONTEXT_Y";
    static const char odd[] = "a \"b\" \\ \x01"
                              "A \x7F\xFF";
    const orv::host::Door& door = sim::SubstituteDoor();
    world.model.heldItem = 0x5C54EFD4;
    uint32_t held = 0;
    char module = 0, stranger = 0;
    auto keyboard = [](uint32_t, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t) {};

    Call("HashOf", {Address(control)});                                   // names the hash from here on
    Call("PromptSetControl", {101, sim::Joaat(control)});                 // named hash
    Call("PromptSetControl", {0xFFFFFFFFu, 0x0000ABCDu});                 // -1, a hash never named
    Call("PromptSetControl", {0x100000005ull, 0xA5A5A5A500000001ull});    // bits above 32: written whole
    Call("LiteralString", {10, Address("LITERAL_STRING"), Address(odd)}); // escapes; game text t1
    Call("PromptSetText", {101, 0x1234});                    // an address LiteralString never gave
    Call("LiteralString", {10, 0, 0});                       // no text at all
    Call("CurrentWeaponHash", {2, Address(&held), 1, 0, 1}); // out variable, as the model left it
    Call("Distance3", {Bits(1.5f), Bits(-0.1f), Bits(3e38f), 0, 0x1'3F800000ull, Bits(-0.0f)});
    Call("EntityCoords", {2, 1, 0}); // a vector answer
    Call("CreateScenarioPoint", {sim::Joaat(control), 0, 0, 0, 0, 7, ~0ull, 1});
    Call("PostFxStop", {});                                  // fewer words than the row
    Call("PlayerPed", {1, 2});                               // more words than the row
    sim::SubstituteDoor().nativeInit(0x1122334455667788ull); // a hash the table does not know
    door.nativePush64(3);
    door.nativeCall();
    door.scriptRegister(&module, [] {});
    door.scriptUnregister(&stranger);
    door.scriptUnregister(&module);
    door.keyboardHandlerRegister(keyboard);
    door.keyboardHandlerUnregister(nullptr);
    door.scriptWait(250);
    sim::DeliverKey(world, 89, false, false);
    sim::DeliverKey(world, 89, true, true);
    sim::RestartScript(world);
    std::string error;
    ASSERT_TRUE(sim::ApplyEvent(world, {1, 4, {"press", "INPUT_CONTEXT_Y"}}, error)) << error;

    const std::vector<std::string> expected = {
        "0 FD340785ADF8CFB7 HashOf \"INPUT_CONTEXT_Y\" = 0xD51B784F<INPUT_CONTEXT_Y>",
        "0 B5352B7494A08258 PromptSetControl 101 0xD51B784F<INPUT_CONTEXT_Y>",
        "0 B5352B7494A08258 PromptSetControl -1 0x0000ABCD",
        "0 B5352B7494A08258 PromptSetControl 0x100000005 0xA5A5A5A500000001",
        "0 FA925AC00EB830B9 LiteralString 10 \"LITERAL_STRING\" \"a \\x22b\\x22 \\x5C \\x01A \\x7F\\xFF\" = "
        "t1",
        "0 5DD02A8318420DD7 PromptSetText 101 t2",
        "0 FA925AC00EB830B9 LiteralString 10 null null = t3",
        "0 3A87E44BB9A01D54 CurrentWeaponHash 2 o1=0x5C54EFD4 1 0 1 = 1",
        "0 2A488C176D52CCA5 Distance3 f:3FC00000(1.5) f:BDCCCCCD(-0.1) f:7F61B1E6(3e+38) f:00000000(0) "
        "0x13F800000 f:80000000(-0) = f:7F800000(inf)",
        "0 A86D5F069399F44D EntityCoords 2 1 0 = (f:00000000(0) f:00000000(0) f:00000000(0))",
        "0 94B745CE41DB58A1 CreateScenarioPoint 0xD51B784F<INPUT_CONTEXT_Y> f:00000000(0) f:00000000(0) "
        "f:00000000(0) f:00000000(0) 7 0xFFFFFFFFFFFFFFFF 1 = 501",
        "0 B4FD7446BAB2F394 PostFxStop",
        "0 096275889B8E0EE0 PlayerPed 0x1 0x2 = 2",
        "0 1122334455667788 ? 0x3",
        "0 scriptRegister m1",
        "0 scriptUnregister ?",
        "0 scriptUnregister m1",
        "0 keyboardHandlerRegister",
        "0 keyboardHandlerUnregister ?",
        "0 wait 250",
        "1 key 89 down",
        "1 key 89 up",
        "0 restart",
        "1 event press INPUT_CONTEXT_Y",
    };
    EXPECT_EQ(LinesOf(world.record.text), expected);
    ExpectReadBack(world.record.text, "record");

    // What the reader decodes, beyond the text it gives back.
    Line line;
    ASSERT_TRUE(sim::record::ReadLine(expected[2], line));
    ASSERT_EQ(line.args.size(), 2u);
    EXPECT_EQ(sim::record::Int(line.args[0]), -1);
    EXPECT_FALSE(line.args[1].named);
    EXPECT_EQ(sim::record::Shown(line.args[1]), "0x0000ABCD");
    ASSERT_TRUE(sim::record::ReadLine(expected[3], line));
    EXPECT_TRUE(line.args[0].wide && line.args[1].wide);
    EXPECT_EQ(line.args[1].word, 0xA5A5A5A500000001ull);
    ASSERT_TRUE(sim::record::ReadLine(expected[4], line));
    EXPECT_EQ(line.row, orv::native::FindNative(Native("LiteralString")));
    EXPECT_EQ(line.args[2].text, odd);
    EXPECT_EQ(sim::record::Shown(line.args[2]), "a \\x22b\\x22 \\x5C \\x01A \\x7F\\xFF");
    EXPECT_EQ(line.answer[0].token, 1);
    ASSERT_TRUE(sim::record::ReadLine(expected[7], line));
    EXPECT_EQ(line.args[1].token, 1);
    EXPECT_EQ(line.args[1].word, 0x5C54EFD4u);
    ASSERT_TRUE(sim::record::ReadLine(expected[8], line));
    EXPECT_EQ(sim::record::Shown(line.args[1]), "-0.1");
    EXPECT_EQ(std::bit_cast<float>(static_cast<uint32_t>(line.args[5].word)), -0.0f);
    EXPECT_EQ(sim::record::Shown(line.args[4]), "0x13F800000");
    ASSERT_TRUE(sim::record::ReadLine(expected[10], line));
    EXPECT_EQ(sim::record::Shown(line.args[0]), "INPUT_CONTEXT_Y");
    EXPECT_EQ(line.args[6].word, ~0ull);
    ASSERT_TRUE(sim::record::ReadLine(expected[13], line));
    EXPECT_EQ(line.row, nullptr);
    EXPECT_EQ(line.hash, 0x1122334455667788ull);
    ASSERT_TRUE(sim::record::ReadLine(expected[16], line));
    EXPECT_EQ(line.what, What::ScriptUnregister);
    EXPECT_EQ(line.number, 1u);
    EXPECT_FALSE(line.other);
    ASSERT_TRUE(sim::record::ReadLine(expected[21], line));
    EXPECT_EQ(line.what, What::Key);
    EXPECT_EQ(line.frame, 1);
    EXPECT_TRUE(line.up);
    ASSERT_TRUE(sim::record::ReadLine(expected[23], line));
    EXPECT_EQ(line.words, (std::vector<std::string>{"press", "INPUT_CONTEXT_Y"}));
}

TEST(RecordReader, TakesNoTextTheRecordNeverWrites) {
    const char* const lines[] = {
        "",
        "1",
        "1 wait",
        "1 wait -1",
        "1 wait 07",
        "01 wait 0",
        "-0 wait 0",
        "1 wait 0 ",
        "1  wait 0",
        "x wait 0",
        "1 sleep 5",
        "1 key 89",
        "1 key 89 pressed",
        "1 scriptRegister ?",
        "1 scriptRegister m",
        "1 restart now",
        "1 event  press",
        "1 04F97DE45A519419 PromptRegisterBegin",              // its row answers
        "1 04F97DE45A519419 PromptSetControl = 101",           // not its row's name
        "1 04f97de45a519419 PromptRegisterBegin = 101",        // hex digits are upper case
        "1 B4FD7446BAB2F394 PostFxStop \"x\" = 1",             // its row answers nothing
        "1 B5352B7494A08258 PromptSetControl 101 0x2CD5343",   // a hash has 8 digits
        "1 B5352B7494A08258 PromptSetControl 101 0x2CD5343E<", // a name without its end
        "1 B5352B7494A08258 PromptSetControl 0x5 0x2CD5343E",  // a wide word has bits above 32
        "1 B5352B7494A08258 PromptSetControl 2147483648 0x2CD5343E",
        "1 B5352B7494A08258 PromptSetControl +5 0x2CD5343E",
        "1 2126C740A4AC370B CamOrbitRange f:3FC00000(1.50) f:3FC00000(1.5)", // not the shortest decimal
        "1 2126C740A4AC370B CamOrbitRange f:3FC0000(1.5) f:3FC00000(1.5)",
        "1 2126C740A4AC370B CamOrbitRange 1.5 f:3FC00000(1.5)",
        "1 FA925AC00EB830B9 LiteralString 10 \"a\\x41\" \"b\" = t1", // a plain byte is never escaped
        "1 FA925AC00EB830B9 LiteralString 10 \"a\\x4\" \"b\" = t1",
        "1 FA925AC00EB830B9 LiteralString 10 \"a\" \"b = t1",
        "1 FA925AC00EB830B9 LiteralString 10 \"a\" \"b\" = t0",
        "1 FA925AC00EB830B9 LiteralString 10 \"a\" \"b\" = 1",
        "1 94B745CE41DB58A1 CreateScenarioPoint 0x2CD5343E f:00000000(0) f:00000000(0) f:00000000(0) "
        "f:00000000(0) 0 -1 1 = 501", // a 64-bit word is hex
        "1 94B745CE41DB58A1 CreateScenarioPoint 0x2CD5343E f:00000000(0) f:00000000(0) f:00000000(0) "
        "f:00000000(0) 0 0x0FF 1 = 501",
        "1 A86D5F069399F44D EntityCoords 2 1 0 = (f:00000000(0) f:00000000(0))",
        "1 A86D5F069399F44D EntityCoords 2 1 0 = f:00000000(0)",
        "1 3A87E44BB9A01D54 CurrentWeaponHash 2 o1 1 0 1 = 1",
        "1 C92AC953F0A982AE PromptCompleted 101 0 = 0x100000001", // an answer is 32 bits
        "1 1122334455667788 PromptCompleted 3",                   // an unknown hash is named ?
        "1 1122334455667788 ? 3",                                 // and its words are 64-bit words
    };
    Line line;
    for (const char* text : lines) EXPECT_FALSE(sim::record::ReadLine(text, line)) << text;
}

// What a person reads of a text (the timeline's labels): its letters in any script as they are, every
// other byte as the record writes it.
TEST(RecordShown, ATextShowsItsLettersAndEscapesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zur\xC3\xBC"
         "ck",
         "Zur\xC3\xBC"
         "ck"},
        {"\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4", "\xD0\x9D\xD0\xB0\xD0\xB7\xD0\xB0\xD0\xB4"}, // Назад
        {"\xE6\x88\xBB\xE3\x82\x8B \xF0\x9F\x8E\xB8",
         "\xE6\x88\xBB\xE3\x82\x8B \xF0\x9F\x8E\xB8"}, // 戻る, a guitar
        {"a\"b\\\n", "a\\x22b\\x5C\\x0A"},
        {"\xC3", "\\xC3"},                            // cut short
        {"\xE2\x99x", "\\xE2\\x99x"},                 // cut short by a letter
        {"\xC0\xAF", "\\xC0\\xAF"},                   // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\x80\xC3\xA9", "\\x80\xC3\xA9"},            // a stray continuation byte
    };
    for (const auto& [text, shown] : cases) {
        sim::record::Value v;
        sim::record::Clear(v, 's');
        v.text = text;
        EXPECT_EQ(sim::record::Shown(v), shown) << shown;
    }
}

TEST(RecordReader, ReadsBackEveryLineOfTheBuiltInSessionAndTheExamples) {
    namespace fs = std::filesystem;
    orvtest::ScratchFolder game("orv-record-");
    fs::copy_file(ORV_SOURCE_DIR "/dist/Orv.ini", game.dir / "Orv.ini");
    fs::copy_file(ORV_SOURCE_DIR "/dist/lml/Orv/prompts.gxt2", game.dir / "lml/Orv/prompts.gxt2");
    std::vector<fs::path> sessions = {ORV_SOURCE_DIR "/sim/sessions/default.session"};
    for (const fs::directory_entry& e : fs::directory_iterator(ORV_SOURCE_DIR "/examples"))
        if (e.path().extension() == ".session") sessions.push_back(e.path());
    for (const fs::path& session : sessions) {
        sim::World world;
        std::string error;
        ASSERT_EQ(sim::RunSessionFiles(world, nullptr, session.c_str(), nullptr, nullptr, error), 0) << error;
        ExpectReadBack(world.record.text, session.filename().string());
    }
}

} // namespace
