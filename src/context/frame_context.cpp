#include "context/frame_context.h"

namespace orv {

void SampleControlsAndGroups(FrameContext& context, const ScenarioCatalogue& catalogue) {
    context.player = PlayerPed();
    context.contextXReleased = ControlJustReleased(HashOf(kMenuPadControl));
    context.leavingScenario = PedLeavingScenario(context.player);
    context.navPressed = AnyControlJustPressed(catalogue.NavControls);
    // Piano mode follows the piano: a frame that finds the character at no piano ends it, so the
    // closer camera does not outlive a piano left without a navigation press.
    context.atPiano = UsesAnyScenario(context.player, catalogue.PianoScenarios);
    context.onGround = UsesAnyScenario(context.player, catalogue.GroundSitScenarios);
}

void SampleCarryAndPlace(FrameContext& context, const ScenarioCatalogue& catalogue) {
    const Ped player = context.player;
    if (UsesAnyScenario(player, catalogue.ChorePickUpScenarios)) context.carryingChore = true;
    if (UsesAnyScenario(player, catalogue.ChorePutDownScenarios)) {
        context.carryingChore = false;
    } else if (context.carryingChore && ControlJustReleased(HashOf(kChoreDropControl))) {
        context.carryingChore = false; // dropped by hand; a pick-up still in use sets it again next frame
    }

    context.position = EntityCoords(player);
    context.heading = EntityHeading(player);
    context.farFromSpots = ScanSpots(catalogue, context.position);

    // Each scenario that does not match is followed by the game's own lean sign.
    context.leaning = false;
    for (Hash scenario : catalogue.LeanScenarios) {
        if (PedUsesScenario(player, scenario) || PedLeanSign(player)) {
            context.leaning = true;
            break;
        }
    }

    context.seated = UsesAnyScenario(player, catalogue.SeatScenarios);
}

void SampleShopAndWeapon(FrameContext& context) {
    context.shopValue = ScriptRunCount(HashOf("shop_pearson"));
    context.weaponObject = EntityAsObject(HeldWeaponEntity(PlayerPed()));
}

} // namespace orv
