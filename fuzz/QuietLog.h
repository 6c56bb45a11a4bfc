#pragma once
// Included by each fuzz target once: malformed input warns on every run, and only the fuzzer's
// own output matters.
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Debug::SetEchoEnabled(false);
    return 0;
}
