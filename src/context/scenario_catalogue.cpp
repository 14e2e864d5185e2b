/*
 * Turns the header's name lists into hashes and copies the spot coordinates into one catalogue,
 * then answers the frame head's questions against it. BuildScenarioCatalogue has to run first,
 * since until then the groups and spots hold only zeros. After that, UsesAnyScenario and
 * AnyControlJustPressed walk a hash group and ScanSpots walks the spot table, each asking the game
 * one native per entry and stopping at the first hit. The tests keep no state of their own, so an
 * answer depends only on the arguments and the game at that moment.
 */
#include "context/scenario_catalogue.h"

namespace orv {

namespace {

// x, y, z in world coordinates; the last row is the world origin.
constexpr Vector3 spotRows[] = {
    {-137.417f, -41.234f, 95.013f},    // 1
    {-276.803f, 784.978f, 119.003f},   // 2
    {-323.002f, 795.933f, 117.401f},   // 3
    {-292.744f, 783.830f, 118.796f},   // 4
    {-286.359f, 802.732f, 118.885f},   // 5
    {-274.563f, 804.624f, 118.867f},   // 6
    {-278.173f, 784.890f, 118.998f},   // 7
    {-183.065f, 631.477f, 113.589f},   // 8
    {-171.847f, 632.525f, 113.529f},   // 9
    {-168.495f, 637.313f, 113.529f},   // 10
    {-362.936f, 716.648f, 115.946f},   // 11
    {-303.991f, 808.785f, 121.477f},   // 12
    {-307.981f, 800.717f, 121.474f},   // 13
    {-308.679f, 799.125f, 121.486f},   // 14
    {-285.536f, 808.114f, 118.890f},   // 15
    {-331.197f, 771.586f, 116.930f},   // 16
    {-328.926f, 776.690f, 116.919f},   // 17
    {-244.469f, 959.600f, 138.187f},   // 18
    {1323.567f, -1294.287f, 76.517f},  // 19
    {1323.013f, -1317.596f, 77.414f},  // 20
    {1339.972f, -1300.267f, 76.908f},  // 21
    {1348.567f, -1303.386f, 76.914f},  // 22
    {1344.388f, -1322.067f, 77.300f},  // 23
    {1353.218f, -1381.639f, 83.857f},  // 24
    {1330.710f, -1282.020f, 76.106f},  // 25
    {1336.601f, -1292.258f, 79.719f},  // 26
    {1293.861f, -1296.006f, 76.515f},  // 27
    {1240.896f, -1301.265f, 76.403f},  // 28
    {1244.017f, -1311.014f, 76.372f},  // 29
    {1250.991f, -1314.225f, 76.371f},  // 30
    {-1767.402f, -384.951f, 157.253f}, // 31
    {-1764.513f, -387.142f, 157.177f}, // 32
    {-1781.609f, -371.429f, 159.401f}, // 33
    {-1776.806f, -376.483f, 159.428f}, // 34
    {-1796.165f, -383.430f, 159.770f}, // 35
    {-1808.908f, -373.350f, 162.339f}, // 36
    {-1807.864f, -374.853f, 162.343f}, // 37
    {-1818.265f, -366.774f, 162.801f}, // 38
    {-1808.381f, -352.882f, 164.143f}, // 39
    {-1813.036f, -351.621f, 164.148f}, // 40
    {-1788.065f, -360.801f, 164.518f}, // 41
    {-1812.070f, -424.649f, 159.508f}, // 42
    {-1765.869f, -436.546f, 154.694f}, // 43
    {-1764.695f, -434.488f, 154.702f}, // 44
    {-1777.396f, -404.057f, 155.938f}, // 45
    {-808.470f, -1350.487f, 43.127f},  // 46
    {-822.689f, -1314.040f, 43.171f},  // 47
    {-822.171f, -1319.592f, 47.387f},  // 48
    {-809.095f, -1315.164f, 47.384f},  // 49
    {-773.740f, -1260.814f, 43.136f},  // 50
    {-871.172f, -1329.242f, 43.453f},  // 51
    {2977.340f, 573.881f, 44.116f},    // 52
    {2980.294f, 576.129f, 44.132f},    // 53
    {2943.611f, 500.278f, 45.298f},    // 54
    {2941.249f, 498.991f, 45.241f},    // 55
    {2930.696f, 1289.390f, 44.138f},   // 56
    {2930.696f, 1289.390f, 44.138f},   // 57
    {2937.540f, 1277.098f, 44.146f},   // 58
    {2935.757f, 1271.444f, 44.144f},   // 59
    {2931.002f, 1280.136f, 44.151f},   // 60
    {2601.053f, -1284.777f, 51.742f},  // 61
    {2609.895f, -1303.642f, 51.747f},  // 62
    {2597.721f, -1275.906f, 51.742f},  // 63
    {2614.920f, -1271.422f, 52.128f},  // 64
    {2614.935f, -1269.967f, 52.153f},  // 65
    {2596.950f, -1171.494f, 52.711f},  // 66
    {2596.962f, -1157.905f, 52.808f},  // 67
    {2631.140f, -1159.709f, 51.491f},  // 68
    {2648.853f, -1148.015f, 50.672f},  // 69
    {2698.876f, -1125.088f, 50.174f},  // 70
    {2679.476f, -1124.909f, 50.270f},  // 71
    {2681.039f, -1119.002f, 50.167f},  // 72
    {2697.439f, -1118.449f, 50.112f},  // 73
    {2690.842f, -1148.099f, 50.000f},  // 74
    {2724.531f, -1403.472f, 45.777f},  // 75
    {2725.877f, -1407.494f, 45.768f},  // 76
    {2733.260f, -1407.237f, 45.659f},  // 77
    {2755.214f, -1391.810f, 45.664f},  // 78
    {2751.197f, -1390.350f, 45.692f},  // 79
    {2759.871f, -1388.782f, 45.727f},  // 80
    {2791.937f, -1411.555f, 44.890f},  // 81
    {2797.552f, -1404.794f, 44.893f},  // 82
    {2822.872f, -1411.325f, 44.949f},  // 83
    {2827.021f, -1414.782f, 44.949f},  // 84
    {2831.049f, -1418.185f, 44.947f},  // 85
    {2827.361f, -1421.552f, 44.947f},  // 86
    {2810.697f, -1414.578f, 44.896f},  // 87
    {2805.874f, -1419.280f, 44.896f},  // 88
    {2522.662f, -1245.662f, 49.544f},  // 89
    {2611.617f, -1164.350f, 52.034f},  // 90
    {2814.397f, -1173.663f, 47.076f},  // 91
    {1416.127f, 268.124f, 89.085f},    // 92
    {1444.374f, 373.974f, 89.432f},    // 93
    {1423.551f, 378.769f, 89.254f},    // 94
    {681.098f, -1246.629f, 43.469f},   // 95
    {1868.392f, -1858.742f, 42.528f},  // 96
    {2353.634f, 1362.300f, 105.474f},  // 97
    {2352.895f, 1363.555f, 105.468f},  // 98
    {-1640.846f, -1357.279f, 83.895f}, // 99
    {-1639.949f, -1355.913f, 83.895f}, // 100
    {-1663.803f, -1335.706f, 83.473f}, // 101
    {-1309.731f, 392.236f, 94.885f},   // 102
    {-1304.526f, 402.021f, 94.881f},   // 103
    {-1300.885f, 408.774f, 94.886f},   // 104
    {-2322.904f, -2407.551f, 63.330f}, // 105
    {0.000f, 0.000f, 0.000f},          // 106
};
// Ties the rows to spotCount, which sizes SpotTable and bounds the copy loop below. With fewer
// rows the loop would read past the end, and with more the extra ones would be dropped silently,
// so adding a spot means raising spotCount in the header too.
static_assert(std::size(spotRows) == spotCount);

// One loop for every group, whatever its size.
[[gnu::noinline]] void HashAll(Hash* group, const char* const* names, std::size_t n) {
    // Slot i receives the hash of name i, so the order of a name list is also the order in which
    // the tests ask the game.
    for (std::size_t i = 0; i < n; ++i) group[i] = HashOf(names[i]);
}

// N is deduced from both the group and the name list, so a group whose size differs from its list
// does not compile. Adding a name therefore means changing the group's size in ScenarioCatalogue
// as well.
template <std::size_t N> void HashAll(HashGroup<N>& group, const char* const (&names)[N]) {
    HashAll(group.data(), names, N);
}

} // namespace

// HashOf is itself a native, so this makes 83 native calls, one per name. It assigns every member
// of the catalogue, so nothing from an earlier content survives.
void BuildScenarioCatalogue(ScenarioCatalogue& catalogue) {
    HashAll(catalogue.GroundSitScenarios, kGroundSitScenariosNames);
    HashAll(catalogue.WallLeanScenarios, kWallLeanScenariosNames);
    HashAll(catalogue.PianoScenarios, kPianoScenariosNames);
    HashAll(catalogue.NavControls, kNavControlsNames);
    HashAll(catalogue.RailingLeanScenarios, kRailingLeanScenariosNames);
    HashAll(catalogue.ChorePutDownScenarios, kChorePutDownScenariosNames);
    HashAll(catalogue.SleepScenarios, kSleepScenariosNames);
    HashAll(catalogue.ChorePickUpScenarios, kChorePickUpScenariosNames);
    // The first seven names repeat the wall and railing groups and are hashed again here, so a
    // lean added to one of those groups must also be added to this list to count as leaning.
    HashAll(catalogue.LeanScenarios, kLeanScenariosNames);
    HashAll(catalogue.SeatScenarios, kSeatScenariosNames);

    // Only pointers to string literals are copied, so the catalogue owns no text and can be
    // abandoned without cleanup. The banjo, harmonica and concertina variants also stand in
    // SeatScenarios, which is why playing one counts as seated.
    catalogue.BanjoScenarios = kBanjoVariants;
    catalogue.HarmonicaScenarios = kHarmonicaVariants;
    catalogue.ConcertinaScenarios = kConcertinaVariants;
    catalogue.GroundGuitarScenarios = kGroundGuitarVariants;

    for (std::size_t i = 0; i < spotCount; ++i) catalogue.SpotTable[i] = spotRows[i];
}

// An empty group gives false. A miss costs one native per member, such as 28 for SeatScenarios,
// while a hit on the second member costs two.
bool UsesAnyScenario(Ped ped, std::span<const Hash> group) {
    for (Hash scenario : group)
        if (PedUsesScenario(ped, scenario)) return true;
    return false;
}

// Expects control hashes, not scenario hashes; both have the same type, so the compiler does not
// catch a mix-up.
bool AnyControlJustPressed(std::span<const Hash> group) {
    for (Hash control : group)
        if (ControlJustPressed(control)) return true;
    return false;
}

// The limit is strict: a spot 1.9 away gives false, one exactly 2.0 away does not count as near.
// Far from every spot, a call costs 106 distance natives. The origin row counts like the others,
// so a position within 2.0 of the world origin also gives false.
bool ScanSpots(const ScenarioCatalogue& catalogue, Vector3 position) {
    for (const Vector3& spot : catalogue.SpotTable)
        if (Distance3(position, spot) < 2.0f) return false;
    return true;
}

} // namespace orv
