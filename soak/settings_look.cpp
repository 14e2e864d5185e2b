// The reference model of the plug-in's looks at Orv.ini: what a sound plug-in reads at load and at
// every 30th pass, from what stood in its places before it looked, and the settings it then holds,
// with the music flag it owes after a reload turned that option off; each look held to the opens the
// plug-in made and to the settings it holds.
#include "plugin/library.h"
#include "plugin/script.h"
#include "soak.h"

namespace soak {

namespace {

// Every setting of the table, so that a new one is held to the file too.
bool Same(const orv::Settings& a, const orv::Settings& b) {
    for (const orv::SettingRow& row : orv::kSettingRows)
        if (a.*row.field != b.*row.field) return false;
    return true;
}

std::string Describe(const orv::Settings& s) {
    std::string text;
    for (const orv::SettingRow& row : orv::kSettingRows)
        text += (text.empty() ? "" : ", ") + std::string(row.key) + "=" + std::to_string(s.*row.field);
    return text;
}

} // namespace

// Orv.ini as it stands now in the places the plug-in looks, with the trigger waiting on it.
IniView ViewIni() {
    const sim::MemoryFiles& files = *folder.files;
    IniView v;
    for (int p = 0; p < folder.places; ++p) {
        const auto it = files.nodes.find(sim::MemoryKey(files, kIniPaths[p]));
        if (it == files.nodes.end() || it->second.folder) continue;
        const sim::MemoryNode& n = it->second;
        v.at[p] = {true, n.stamp, n.held,
                   n.failAfter >= 0    ? kIniFails
                   : n.shortAfter >= 0 ? kIniShort
                                       : kReadWhole};
    }
    if (!files.triggers.empty()) {
        v.armed = true;
        v.on = files.triggers.front().on;
        v.action = files.triggers.front().action;
    }
    v.opens = files.calls[static_cast<int>(sim::MemoryCall::OpenRead)];
    return v;
}

// A look at Orv.ini, at load or at a 30th pass, as a sound plug-in makes it from what stood there
// before: it takes the first place holding a file, held or not; it reads it at load, and later when
// the place or its stamp (either way) is not that of its last whole read or when its last read failed;
// it takes the settings only from a read that opened, read whole and saw the same stamp after. Its
// opens must say the same, and a trigger on the way of its read must have fired.
void LookAtIni(const IniView& v, bool load) {
    IniMemory& m = watch.ini;
    int used = -1;
    for (int p = 0; p < folder.places && used < 0; ++p)
        if (v.at[p].file) used = p;
    if (load) {
        m = IniMemory{};
        m.place = used > 0 ? used : 0;
        watch.inForce = orv::Settings{};
    }
    const bool read = used >= 0 && (load || m.owed || used != m.place || v.at[used].stamp != m.goodStamp);
    const bool opened = folder.files->calls[static_cast<int>(sim::MemoryCall::OpenRead)] != v.opens;
    if (opened != read) {
        Finding(read ? "the plug-in did not read Orv.ini at a look that owed a read"
                     : "the plug-in read Orv.ini at a look where nothing had changed");
        return;
    }
    if (!read) return;
    m.place = used;
    const IniPlace& at = v.at[used];
    // Each trigger the soak sets is met by every read that gets to its call: the open, or one of the
    // numbers (kNumbersRead) and the text every read asks for.
    const bool trigger = v.armed && used == 0;
    IniTrouble trouble = kReadWhole;
    if (trigger && v.on == sim::MemoryCall::OpenRead)
        trouble = v.action == sim::MemoryTrigger::Delete ? kIniGone : kIniFolder;
    else if (at.held)
        trouble = kIniHeld;
    else if (at.fails != kReadWhole)
        trouble = at.fails;
    else if (trigger)
        trouble = kIniRewritten;
    if ((trouble == kIniGone || trouble == kIniFolder || trouble == kIniRewritten) &&
        !folder.files->triggers.empty())
        Finding("a read of Orv.ini did not get to the call a trigger waited on");
    ++met.reads[trouble];
    if (used == 1) ++met.besideReads;
    if (faults.stampMoved[used] == 1) ++met.stampsBackRead;
    if (faults.stampMoved[used] == 2) ++met.touchesRead;
    faults.stampMoved[used] = 0;
    if (trouble != kReadWhole) {
        m.owed = true; // the settings in force stay (at load: the defaults), and the next look reads again
        return;
    }
    const orv::Settings& taken = folder.fileSettings[used];
    if (!load) {
        if (!Same(watch.inForce, taken)) ++watch.reloadsTaken;
        watch.musicFlagOffDue = watch.inForce.disableCombatMusic != 0 && taken.disableCombatMusic == 0;
    }
    watch.inForce = taken;
    m.goodStamp = at.stamp;
    m.owed = false;
}

// The end of a pass of the frame loop, its settings look made when it is the 30th.
void EndOfLoopPass() {
    // The music flag: written in every pass while the option is on; while it is off, not at all, but
    // for the pass after a reload that turned it off, which writes it off once.
    const bool musicOn = watch.inForce.disableCombatMusic != 0;
    const uint64_t flagWrites = musicOn || watch.musicFlagOffDue ? 1 : 0;
    if (watch.audioCalls != flagWrites || (!musicOn && flagWrites != 0 && watch.audioOn))
        Finding("a pass made " + std::to_string(watch.audioCalls) + " music flag calls" +
                (watch.audioCalls != 0 && !watch.audioOn ? " (off)" : "") + ", the option being " +
                std::to_string(watch.inForce.disableCombatMusic) +
                (watch.musicFlagOffDue ? " since the last look" : ""));
    if (watch.musicFlagOffDue) ++watch.musicFlagOffs;
    watch.musicFlagOffDue = false;
    watch.audioCalls = 0;
    // Every 30th pass the plug-in looks at Orv.ini; a file that is gone leaves the settings in force.
    if (++watch.loopPasses % orv::kReloadEveryPasses == 0 && folder.withIni) {
        ++watch.reloadLooks;
        LookAtIni(watch.view, false);
    }
    if (!Same(orv::library.settings, watch.inForce))
        Finding("after pass " + std::to_string(watch.loopPasses) + " of the frame loop the plug-in holds " +
                Describe(orv::library.settings) + "; it should hold " + Describe(watch.inForce));
}

} // namespace soak
