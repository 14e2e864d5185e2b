// The limit a frame is measured against: the recorded calls made through the host door and nothing
// else. It lives apart from the door so that, like the plug-in, it reaches the door by a call.
#include "frame_record.h"
#include "host/host.h"

namespace bench {

namespace {

// Enters the fall-through at the call's word count; every word sits at a fixed distance from the
// end of the call's words, so a push is one load and the call.
void Push(const uint64_t* words, int count) {
    using orv::host::NativePush64;
    if (count < 0 || count > 16) __builtin_unreachable(); // the recording keeps at most 16
    const uint64_t* w = words + count;
    switch (count) {
    case 16:
        NativePush64(w[-16]);
        [[fallthrough]];
    case 15:
        NativePush64(w[-15]);
        [[fallthrough]];
    case 14:
        NativePush64(w[-14]);
        [[fallthrough]];
    case 13:
        NativePush64(w[-13]);
        [[fallthrough]];
    case 12:
        NativePush64(w[-12]);
        [[fallthrough]];
    case 11:
        NativePush64(w[-11]);
        [[fallthrough]];
    case 10:
        NativePush64(w[-10]);
        [[fallthrough]];
    case 9:
        NativePush64(w[-9]);
        [[fallthrough]];
    case 8:
        NativePush64(w[-8]);
        [[fallthrough]];
    case 7:
        NativePush64(w[-7]);
        [[fallthrough]];
    case 6:
        NativePush64(w[-6]);
        [[fallthrough]];
    case 5:
        NativePush64(w[-5]);
        [[fallthrough]];
    case 4:
        NativePush64(w[-4]);
        [[fallthrough]];
    case 3:
        NativePush64(w[-3]);
        [[fallthrough]];
    case 2:
        NativePush64(w[-2]);
        [[fallthrough]];
    case 1:
        NativePush64(w[-1]);
        [[fallthrough]];
    default:
        break;
    }
}

} // namespace

void BareReplay() {
    const FrameRecord& record = Replaying();
    const ReplayCall* calls = record.calls.data();
    const Segment* segment = record.segments.data();
    const Segment* measured = &record.Measured();
    for (;;) {
        for (const ReplayCall *c = calls + segment->begin, *end = calls + segment->end; c != end; ++c) {
            orv::host::NativeInit(c->hash);
            Push(c->words, c->count);
            orv::host::NativeCall();
        }
        orv::host::ScriptWait(segment->waitMs);
        if (segment != measured) ++segment;
    }
}

} // namespace bench
