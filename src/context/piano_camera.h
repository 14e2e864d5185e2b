// The closer camera at the piano, and the release of the character by a navigation press.
#pragma once
#include "context/frame_context.h"

namespace orv {

// The camera's farthest orbit distance; eased down once per load of the library, never raised again.
extern float orbitDistance;

// Load step: the distance the game's camera starts from.
void ResetPianoCamera();

// Runs between the two first parts of the frame head. The first piano use after the load eases the
// camera in, one frame yield per step; a navigation press at the piano releases it and waits 3000 ms.
void UpdatePianoCamera(FrameContext& context);

} // namespace orv
