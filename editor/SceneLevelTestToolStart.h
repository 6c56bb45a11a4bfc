#pragma once
// The root of the level-test tool's scene, opened directly: the start panel of an automatic test
// over a range of levels (start level, end level, time scale). Its start loads the game data and
// runs the test: each level played in the play scene by the best-move player, a line per level
// on the panel and in the log, and a summary at the end. A play parks the root, which comes back
// between levels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "frame/SceneClass.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace oxbrite::gt::maptool {
class LevelTestRun;
}

class SceneLevelTestToolStart : public SceneClass {
public:
    static inline int TestStartLevel = 1;
    static inline int TestEndLevel = 100;
    static inline float TestTimeScale = 3.0f;
    // The place of the level being played in the running test, from 1.
    static inline int TestPlayCount = 1;
    // Unix seconds of the test's start, for the time the summary gives; in double, since a float
    // holds today's time only to about two minutes.
    static inline double TestStartUnixTime = 0;
    // The label shown while a test runs, over the play too.
    static inline engine::Ref<engine::GameObject> PrefabDoingLevelTestText;
    // The lines the panel shows at most; the summary comes last.
    static constexpr std::size_t kShownLines = 20;

    // Scene data.
    engine::Ref<engine::InputField> InputStartLevel;
    engine::Ref<engine::InputField> InputEndLevel;
    engine::Ref<engine::InputField> InputTimeScale;
    engine::Ref<engine::GameObject> ObjDoingLevelTestText;
    engine::Ref<engine::Text> TextDoingLevelTest;
    engine::Ref<engine::Text> TextTestLines;

    SceneLevelTestToolStart();
    ~SceneLevelTestToolStart() override;

    // Enters itself as the current LevelTestTool scene (kept over the plays), takes the label
    // and shows the settings in the inputs.
    void Start() override;

    // Each reads its text into its setting; an unreadable text gives 0.
    void OnValueChangedInputStartLevel(const std::string& recvString);
    void OnValueChangedInputEndLevel(const std::string& recvString);
    void OnValueChangedInputTimeScale(const std::string& recvString);
    // Nothing unless the start level is above 0, the end level not below it, the time scale above
    // 0 and no test runs; then the loading overlay, the game-data load and the test.
    void OnPressTestStart();

    // The running or last test; null before the first.
    const oxbrite::gt::maptool::LevelTestRun* Run() const { return run_.get(); }
    // Every line of the running or last test, the summary last once it has ended.
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    void ShowLines();
    void ShowDoingLabel(bool shown, const std::string& text = {});

    std::unique_ptr<oxbrite::gt::maptool::LevelTestRun> run_;
    std::vector<std::string> lines_;
};
