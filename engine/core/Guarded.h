#pragma once
// Runs a callback of game code so that an exception it throws stops at the subsystem that called
// it: the exception is logged as an error and false is returned.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

template <typename F>
bool RunGuarded(F&& call, std::string_view what) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + " threw: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + " threw.");
    }
    return false;
}

}  // namespace engine
