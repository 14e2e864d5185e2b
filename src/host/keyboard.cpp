#include "host/keyboard.h"

#include "host/platform.h"

#ifdef ORV_TEST_SEAMS
#include "host/keyboard_test_seam.h"
#endif

namespace orv {

#ifdef ORV_TEST_SEAMS
void (*keyTestHookBetweenReadAndClear)(uint32_t key) = nullptr;
#endif

namespace {

// One key's last event, packed into one word so that the hotkey test can clear exactly the
// event it tested with a single compare-exchange:
//   bits  0-31  tick (platform::TickMs when the event arrived)
//   bit   32    isUpNow
//   bit   33    withAlt
//   bit   34    wasDownBefore
//   bits 35-63  sequence number, so two events in the same millisecond still differ
// The all-zero word is the empty record.
constexpr uint64_t kIsUpNowBit = uint64_t{1} << 32;
constexpr uint64_t kWithAltBit = uint64_t{1} << 33;
constexpr uint64_t kWasDownBeforeBit = uint64_t{1} << 34;
constexpr int kSequenceShift = 35;

// The sequence wraps after 2^29 events; the test would have to sleep through that many between its
// read and its clear for two records to be mistaken for each other.

uint32_t TickOf(uint64_t record) { return static_cast<uint32_t>(record); }

} // namespace

void RecordKeyEvent(KeyStates& keys, uint32_t key, int32_t alt, int32_t wasDownBefore, int32_t isUpNow) {
    if (key >= kKeyCount) return;
    const uint64_t sequence = keys.nextSequence.fetch_add(1, std::memory_order_relaxed);
    uint64_t record = platform::TickMs();
    if (isUpNow != 0) record |= kIsUpNowBit;
    if (alt != 0) record |= kWithAltBit;
    if (wasDownBefore != 0) record |= kWasDownBeforeBit;
    record |= sequence << kSequenceShift;
    keys.records[key].store(record);
}

bool KeyJustUp(KeyStates& keys, uint32_t key) {
    if (key >= kKeyCount) return false;
    const uint32_t now = platform::TickMs();
    uint64_t seen = keys.records[key].load();
    // Elapsed time in unsigned arithmetic stays right across the counter's wrap; a record
    // stamped after `now` (a handler racing this test) gives a huge value and waits for the next test.
    if (now - TickOf(seen) >= kReleaseWindowMs || (seen & kIsUpNowBit) == 0) return false;
#ifdef ORV_TEST_SEAMS
    if (keyTestHookBetweenReadAndClear != nullptr) keyTestHookBetweenReadAndClear(key);
#endif
    // Clear only the release we tested: a newer event stored meanwhile survives. Either way that
    // release is consumed, because the word can never hold it again.
    keys.records[key].compare_exchange_strong(seen, 0);
    return true;
}

} // namespace orv
