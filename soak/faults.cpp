// The machine's faults, drawn from the seed with their own generator so that the files hold what they
// would without them: Orv.ini held by another program, failing or ending short halfway, gone, a folder
// or rewritten as it is read, its stamp set back or touched; Orv.log unwritable beside the plug-in for
// one of four reasons; the label file held at a start; and how often the plug-in met each.
#include <algorithm>
#include <utility>

#include "driver/memory_files.h"
#include "soak.h"

namespace soak {

Faults faults;
FaultsMet met;

namespace {

// Orv.log made unwritable beside the plug-in until frame `until`, for one of the reasons a player's
// machine has: a folder of that name, a folder this user may not write to, a full disk, another
// program holding it.
void BeginLogFault(int until) {
    sim::MemoryFiles& files = *folder.files;
    const std::string log = LogBeside();
    faults.log = static_cast<LogTrouble>(1 + faults.rng.Below(kLogTroubles - 1));
    faults.logUntil = until;
    if (faults.log == kLogFolder) sim::MemoryFolder(files, log);
    if (faults.log == kLogDenied) sim::MemoryFolder(files, files.pluginFolder).denied = true;
    if (faults.log == kLogNoRoom) // less than any log needs
        sim::MemoryFolder(files, files.pluginFolder).roomLeft = faults.rng.Below(100);
    if (faults.log == kLogHeld) {
        sim::MemoryNode* node = sim::FindMemoryFile(files, log);
        (IsFile(node) ? *node : sim::WriteMemoryFile(files, log, "")).held = true;
    }
}

void EndLogFault() {
    sim::MemoryFiles& files = *folder.files;
    const std::string log = LogBeside();
    if (faults.log == kLogFolder) sim::RemoveMemoryFile(files, log);
    if (faults.log == kLogDenied) sim::MemoryFolder(files, files.pluginFolder).denied = false;
    if (faults.log == kLogNoRoom) sim::MemoryFolder(files, files.pluginFolder).roomLeft = -1;
    if (sim::MemoryNode* node = sim::FindMemoryFile(files, log); faults.log == kLogHeld && node != nullptr)
        node->held = false;
    faults.log = kLogWritable;
}

// A trigger on Orv.ini in the game folder, fired by the next read that gets to its call: the file
// gone or made a folder as it is opened, or rewritten while its numbers or texts are read.
void Arm() {
    Rng& r = faults.rng;
    const uint32_t kind = r.Below(4);
    sim::MemoryTrigger t;
    t.path = "Orv.ini";
    t.on = kind < 2    ? sim::MemoryCall::OpenRead
           : kind == 2 ? sim::MemoryCall::ProfileInt
                       : sim::MemoryCall::ProfileText;
    t.action = kind == 0   ? sim::MemoryTrigger::Delete
               : kind == 1 ? sim::MemoryTrigger::Folder
                           : sim::MemoryTrigger::Rewrite;
    t.skip = t.on == sim::MemoryCall::ProfileInt ? r.Below(kNumbersRead) : 0; // one of a read's numbers
    if (t.action == sim::MemoryTrigger::Rewrite) {
        t.bytes = IniText(r);
        faults.rewrite = SettingsOfText(t.bytes);
    }
    faults.armed = true;
    faults.action = t.action;
    folder.files->triggers.push_back(std::move(t));
}

} // namespace

std::string LogBeside() { return sim::MemoryPath(*folder.files, folder.files->pluginFolder + "/Orv.log"); }

// A trigger that has fired, at a read or at a log the plug-in wrote, has changed Orv.ini.
void NoteTrigger() {
    if (!faults.armed || !folder.files->triggers.empty()) return;
    faults.armed = false;
    ++met.triggersFired;
    if (faults.action != sim::MemoryTrigger::Rewrite) return;
    folder.fileSettings[0] = faults.rewrite;
    faults.stampMoved[0] = 0;
}

// The machine's faults of this frame, drawn from the seed: Orv.ini in the game folder held by another
// program or its reads stopping halfway for a while, a trigger waiting on its next read, a touch that
// moves its stamp and keeps its bytes, now and then a new copy beside the plug-in; Orv.log unwritable
// beside the plug-in for a while.
void DrawFaults(int now) {
    sim::MemoryFiles& files = *folder.files;
    Rng& r = faults.rng;
    if (folder.withIni) {
        if (now >= faults.heldUntil && r.OneIn(2000))
            faults.heldUntil = now + 30 + static_cast<int>(r.Below(600));
        if (now >= faults.failUntil && r.OneIn(2000)) {
            faults.failUntil = now + 30 + static_cast<int>(r.Below(600));
            faults.shortReads = r.OneIn(2);
            faults.failAt = r.Below(64);
        }
        sim::MemoryNode* ini = sim::FindMemoryFile(files, kIniPaths[0]);
        if (!faults.armed && IsFile(ini) && r.OneIn(600)) Arm();
        if (IsFile(ini) && r.OneIn(700)) {
            ini->stamp = sim::NextMemoryStamp(files);
            faults.stampMoved[0] = 2;
            ++met.touches;
        }
        if (folder.places == 2 && r.OneIn(4000)) WriteIni(1, r);
    }
    if (faults.log != kLogWritable && now >= faults.logUntil) EndLogFault();
    if (faults.log == kLogWritable && r.OneIn(2500))
        BeginLogFault(now + 30 + static_cast<int>(r.Below(2000)));
}

// Orv.ini in the game folder held or failing as this frame's faults say, whichever file stands there
// now; a read stops short of the file's end, so it always fails.
void ApplyIniFaults(int now) {
    sim::MemoryNode* ini = sim::FindMemoryFile(*folder.files, kIniPaths[0]);
    if (!IsFile(ini)) return;
    ini->held = now < faults.heldUntil;
    const bool fails = now < faults.failUntil;
    const int64_t at = std::min<int64_t>(faults.failAt, static_cast<int64_t>(ini->bytes.size()) - 1);
    ini->failAfter = fails && !faults.shortReads ? at : -1;
    ini->shortAfter = fails && faults.shortReads ? at : -1;
}

// Before a start of the script: the label file held by another program now and then, and Orv.log
// unwritable beside the plug-in for a while from here.
void BeforeStart(int now) {
    Rng& r = faults.rng;
    std::string error;
    if (folder.labelKind != 0 && !faults.labelsHeld && r.OneIn(2))
        faults.labelsHeld = sim::HoldMemoryFile(*folder.files, orv::kPromptLabelPath, true, error);
    if (faults.log == kLogWritable && r.OneIn(3)) BeginLogFault(now + 1 + static_cast<int>(r.Below(600)));
}

// The start is checked: the label file is let go.
void ReleaseLabels() {
    if (!faults.labelsHeld) return;
    std::string error;
    sim::HoldMemoryFile(*folder.files, orv::kPromptLabelPath, false, error);
    faults.labelsHeld = false;
    ++met.labelsHeldStarts;
}

} // namespace soak
