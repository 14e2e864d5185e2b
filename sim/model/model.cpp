// The world of the game model and the rules that hold between frames; its answers to the natives
// are in answers.cpp.
#include "model/model.h"

namespace sim {

// Upper and lower case give the same hash, so "WEAPON_UNARMED" may be written either way. The name
// must end in a zero byte and must not be null.
uint32_t Joaat(const char* name) {
    uint32_t h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        unsigned c = *p;
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        h += c;
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    return h;
}

bool Contains(const std::vector<uint32_t>& v, uint32_t x) {
    for (uint32_t e : v)
        if (e == x) return true;
    return false;
}

// Handle 103 is index 2. The pointer leads into a vector, so registering another prompt may
// invalidate it; look it up again instead of keeping it.
PromptState* FindPrompt(Model& model, int32_t handle) {
    int64_t i = int64_t{handle} - firstPrompt;
    if (i < 0 || i >= static_cast<int64_t>(model.prompts.size())) return nullptr;
    return &model.prompts[static_cast<size_t>(i)];
}

int32_t AttributeOf(const Model& model, int32_t entity) {
    for (const Attribute& a : model.attributes)
        if (a.entity == entity) return a.points;
    return 0;
}

// Leaves the leaving flag alone.
void UsePoint(Model& model, const ScenarioPoint& point) {
    model.scenario = point.scenario;
    model.x = point.x;
    model.y = point.y;
    model.z = point.z;
    model.heading = point.heading;
}

// Updates the entity's entry or adds one, so no entity appears twice.
void SetAttribute(Model& model, int32_t entity, int32_t points) {
    for (Attribute& a : model.attributes)
        if (a.entity == entity) {
            a.points = points;
            return;
        }
    model.attributes.push_back({entity, points});
}

// Call it after the frame's questions have been answered, since it wipes the input they read.
void EndModelFrame(Model& model, int32_t frameMs) {
    model.pressed.clear();
    model.released.clear();
    model.disabled.clear();
    ++model.frame;
    model.gameTimer =
        static_cast<int32_t>(static_cast<uint32_t>(model.gameTimer) + static_cast<uint32_t>(frameMs));
}

} // namespace sim
