// The natives the game model has no rule for, on purpose: each with the game's usual answer, which the
// zeros the model leaves stand for. A native of the table has a case in answers.cpp or a row here;
// natives_test fails for one with neither, and holds each row to what the model gives.
#pragma once
#include <cstdint>

#include "host/native_table.h"

namespace sim {

struct UsualAnswer {
    orv::native::N native;
    uint64_t answer;  // the answer's first word as the game usually gives it; 0 for a row that answers none
    const char* what; // why the model needs no rule for it
};

inline constexpr UsualAnswer kUsualAnswers[] = {
    {orv::native::N::PianoCameraHint, 0,
     "answers nothing and steers only the game's camera, which the model has not"},
};

} // namespace sim
