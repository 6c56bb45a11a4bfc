#pragma once
// The level editor's credential for the saves: read from the environment variable
// MATCH3_EDITOR_KEY when a save is sent, handed to that request's Authorization header, and never
// kept, written or logged anywhere else.
class WebCommandBase;

class EditorCredential {
public:
    static constexpr const char* kEnvironmentVariable = "MATCH3_EDITOR_KEY";

    // Adds "Authorization: Bearer <key>" to the command; nothing when the variable is unset or empty.
    static void Apply(WebCommandBase& command);
};
