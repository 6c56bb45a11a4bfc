/*
 * Reads the environment afresh on each call and appends a header, so Apply belongs once per
 * command, before sending.
 */
#include "editor/EditorCredential.h"

#include <cstdlib>
#include <string>

#include "player/WebCommandBase.h"

void EditorCredential::Apply(WebCommandBase& command) {
    const char* key = std::getenv(kEnvironmentVariable);
    if (!key || !*key) return;
    command.RequestHeaders.emplace_back("Authorization", std::string("Bearer ") + key);
}
