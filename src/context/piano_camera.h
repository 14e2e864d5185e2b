// The closer camera at the piano, and the release of the character by a navigation press.
#pragma once
#include "context/frame_context.h"

namespace orv {

// Kept from the load of the library: the camera's farthest orbit distance, eased down once per load
// from the distance the game's camera starts from, never raised again.
struct PianoCamera {
    float orbitDistance = 3.5f;
};

// Runs between the two first parts of the frame head. The first piano use after the load eases the
// camera in, one frame yield per step; a navigation press at the piano releases it and waits 3000 ms.
void UpdatePianoCamera(PianoCamera& camera, FrameContext& context);

} // namespace orv
