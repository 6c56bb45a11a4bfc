#pragma once
// The second routine scheduler: routines tied to no object, all stoppable at once.
// They resume after the component routines, with the same waits.
#include "engine/core/Routine.h"

namespace engine {

class Timing {
public:
    static RoutineHandle RunCoroutine(Routine routine, int layer = 0);
    static void KillCoroutine(RoutineHandle handle);
    static void KillCoroutines(int layer);
    static void KillAll();
    static bool IsRunning(RoutineHandle handle);
    static std::size_t runningCount();
};

}  // namespace engine
