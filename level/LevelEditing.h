#pragma once
// What the level data and the play scene tell the level editor while it is open: a level whose
// boards are missing was opened, a level was copied over the one being edited, a test play ended.
// The editor installs itself when its scene opens and removes itself when it closes; with none
// installed nothing is told.
class LevelEditing {
public:
    virtual ~LevelEditing() = default;

    // The level opened in the editor has no boards; the editor starts it afresh.
    virtual void BoardsMissing() = 0;
    // The level being edited now holds another level's records; the editor reopens it.
    virtual void ReopenLevel(int gid) = 0;
    // The play scene hands a test play back to the editor.
    virtual void TestPlayEnded() = 0;

    static LevelEditing* Installed() { return installed_; }
    static void Install(LevelEditing* editor) { installed_ = editor; }
    // Removes the editor given when it is the one installed.
    static void Remove(LevelEditing* editor) {
        if (installed_ == editor) installed_ = nullptr;
    }

private:
    static inline LevelEditing* installed_ = nullptr;
};
