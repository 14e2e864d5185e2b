// Wrapper lines that disagree with their row of the native table must not compile. Built one case at
// a time by tests/cmake/native_rows.cmake; case 0 agrees with its rows and must compile, so that the
// others fail for their disagreement and not for a broken build.
#include "host/natives.h"

namespace orv {

#if ORV_CASE == 0
inline void SetControl(Prompt p, Hash control) { Call<N::PromptSetControl>(p, control); }
inline bool Shown(Prompt p) { return Call<N::PromptCompleted, bool>(p, 0); }
inline void Ignored(Ped ped, uint32_t* out) { Call<N::CurrentWeaponHash>(ped, out, true, 0, true); }
#elif ORV_CASE == 1 // a word short
inline void SetControl(Prompt p) { Call<N::PromptSetControl>(p); }
#elif ORV_CASE == 2 // a word too many
inline void SetControl(Prompt p, Hash control) { Call<N::PromptSetControl>(p, control, 0); }
#elif ORV_CASE == 3 // a handle where the row takes a hash
inline void SetControl(Prompt p, int32_t control) { Call<N::PromptSetControl>(p, control); }
#elif ORV_CASE == 4 // an integer where the row takes a bool
inline void Show(Prompt p) { Call<N::PromptSetEnabled>(p, 1); }
#elif ORV_CASE == 5 // a double where the row takes a float
inline void Orbit(double nearest) { Call<N::CamOrbitRange>(nearest, 2.0f); }
#elif ORV_CASE == 6 // an answer read as another kind
inline float Timer() { return Call<N::GameTimer, float>(); }
#elif ORV_CASE == 7 // an answer read where the row gives none
inline bool Faded(int32_t ms) { return Call<N::ScreenFadeOut, bool>(ms); }
#endif

} // namespace orv
