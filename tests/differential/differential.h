// The generated differential: settings files and label files made from tables of shapes, each with what
// the player plainly meant, and the findings of holding what the game and the tools did against it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orv::diff {

// One generated file and what its shape says of it.
struct Case {
    std::string id;      // the folder's name, s00042 or l00007
    bool labels = false; // a label file (else a settings file)
    std::string family;  // the group the run counts files by
    std::string shape;   // the row of the family's table
    // The files of the game folder, by path below it ("Orv.ini", "lml/Orv/prompts.gxt2").
    std::map<std::string, std::string> files;
    std::string file; // the path of the file the shape is about
    // What the player plainly meant: each setting's value ("?" when no value is plain: a warning is
    // then wanted at its line), every label's text.
    std::map<std::string, std::string> values;
    std::vector<std::string> labelTexts;
    std::map<std::string, int> keyLines; // the line each meant setting stands on, where it is one
    std::vector<int> labelLines;         // the line each label stands on, 0 where none gives it
    std::vector<int> wantLines;          // lines a warning must name
    std::vector<std::string> wantTexts;  // texts some warning must hold
    std::vector<std::string> falseTexts; // texts no warning may hold
    int lines = 0;                       // the file's lines, 0 where line ends are not plain
};

// The families of each kind, in the order the run prints them.
std::vector<std::string> SettingsFamilies();
std::vector<std::string> LabelFamilies();

// `settings` settings files and `labels` label files, the same for the same seed; every family gets its
// share in turn.
std::vector<Case> Generate(uint64_t seed, int settings, int labels);
// One known-good file per family (the first shape of each family's table is plain).
std::vector<Case> KnownGood();

// The case's description as the comparison reads it back, and back again.
std::string WriteMeant(const Case& c);
bool ReadMeant(const std::string& text, Case& c);

// The bytes in printf syntax, long runs of a short pattern written as loops, for a finding's report.
std::string PrintfOf(const std::string& bytes);

// What the four readers gave for one case.
struct Outputs {
    std::string probe;              // the profile probe's lines for the settings file (settings cases)
    std::string log;                // Orv.log of the real plug-in under Wine
    std::string record;             // the record of its short session
    std::string linuxOut, linuxErr; // orv-sim check on Linux
    std::string winOut, winErr;     // orv-sim.exe check under Wine
    std::string linuxRoot, winRoot; // the game folder as each names it (a prefix to leave out)
};

struct Finding {
    std::string kind;
    std::string detail;
};

std::vector<Finding> Compare(const Case& c, const Outputs& o);

} // namespace orv::diff
