#pragma once
// The service kit's routine host: starts and stops frame-stepped routines on an object that lives
// as long as the process, and keeps the three waits routines of the kit use.
#include "engine/core/Routine.h"
#include "frame/kit/IService.h"

namespace Pellora {

class ICoroutineManager : public virtual IService {
public:
    virtual engine::Seconds WaitForOneSecond() const = 0;
    virtual engine::EndOfFrame WaitForEndOfFrame() const = 0;
    // The engine has no fixed step: the next frame stands for it.
    virtual engine::NextFrame WaitForFixedUpdate() const = 0;
    // Starts the routine at once (up to its first wait); the handle stops it.
    virtual engine::RoutineHandle Coroutine(engine::Routine routine) = 0;
    virtual void Stop(engine::RoutineHandle routine) = 0;
};

}  // namespace Pellora
