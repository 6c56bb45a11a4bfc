/*
 * Forwards to the engine's second scheduler, starting routines with no owner. While the engine
 * isn't running, nothing is forwarded: starting returns an empty handle, queries report false or
 * 0, and kills do nothing, so callers need no check of their own.
 */
#include "engine/core/Timing.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

RoutineHandle Timing::RunCoroutine(Routine routine, int layer) {
    if (!Engine::IsRunning()) return {};
    return Engine::Get().timing().Start(std::move(routine), nullptr, layer);
}

void Timing::KillCoroutine(RoutineHandle handle) {
    if (Engine::IsRunning()) Engine::Get().timing().Stop(handle);
}

void Timing::KillCoroutines(int layer) {
    if (Engine::IsRunning()) Engine::Get().timing().StopLayer(layer);
}

void Timing::KillAll() {
    if (Engine::IsRunning()) Engine::Get().timing().StopAll();
}

bool Timing::IsRunning(RoutineHandle handle) {
    return Engine::IsRunning() && Engine::Get().timing().IsRunning(handle);
}

std::size_t Timing::runningCount() {
    return Engine::IsRunning() ? Engine::Get().timing().runningCount() : 0;
}

}  // namespace engine
