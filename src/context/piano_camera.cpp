#include "context/piano_camera.h"

#include "host/host.h"

namespace orv {

namespace {
constexpr float nearestOrbit = 1.0f;
constexpr float easeUntil = 2.8f;
constexpr float easeStep = -0.05f;
constexpr uint32_t releasePauseMs = 3000;
} // namespace

void UpdatePianoCamera(PianoCamera& camera, FrameContext& context) {
    float& orbitDistance = camera.orbitDistance;
    if (context.atPiano) {
        // Every step is a 32-bit float sum, so the easing ends a little above 2.75, after 15 steps.
        while (orbitDistance > easeUntil) {
            CamOrbitRange(nearestOrbit, orbitDistance);
            orbitDistance += easeStep;
            host::ScriptWait(0);
        }
        CamOrbitRange(nearestOrbit, orbitDistance);
        PianoCameraHint();
        if (context.navPressed) {
            ClearTasks(context.player);
            host::ScriptWait(releasePauseMs);
            context.atPiano = false;
        }
    }
    // Asked in every frame, before the press is looked at.
    const bool inScenario = PedUsesAnyScenario(context.player);
    if (inScenario && context.navPressed) ClearTasks(context.player);
}

} // namespace orv
