/*
 * Runs an automatic test over a range of levels from a small panel. The input handlers write the
 * static settings; a start press checks them, starts the game-data load and hands them to a
 * LevelTestRun. The run reports back through three events, which become lines on the panel and the
 * text of the label. Settings and label object are static and outlive an instance, while the run
 * and its lines belong to the instance.
 */
#include "editor/SceneLevelTestToolStart.h"

#include <charconv>
#include <cstdlib>

#include "editor/LevelTestRun.h"
#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/QbUtils.h"
#include "ui/GameDataLoadManager.h"
#include "ui/UIManager.h"

using oxbrite::gt::maptool::LevelTestRun;

namespace {
// The whole text as a number, or 0.
template <typename Number>
Number ReadNumber(const std::string& text) {
    // from_chars stops at the first character it can't use, so the check against the end is what
    // turns "12a" into 0 rather than 12. Empty text, a leading space and an out-of-range number
    // give 0 too.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : Number{};
}

std::string ScaleText(float scale) {
    return engine::Format("{0:0.##}", scale);
}
}  // namespace

// Constructor and destructor are defined here because the header only declares LevelTestRun, and
// the unique_ptr needs the full type to delete it.
SceneLevelTestToolStart::SceneLevelTestToolStart() = default;
SceneLevelTestToolStart::~SceneLevelTestToolStart() = default;

void SceneLevelTestToolStart::Start() {
    // The plays park the tool, which comes back between levels as it was left.
    DontDestroyAtSceneChange = true;
    SceneControlManager* switcher = SceneControlManager::Instance();
    switcher->dicAllSceneClass[SceneType::LevelTestTool] = this;
    switcher->CurrentScene = this;
    switcher->CurrentSceneType = SceneType::LevelTestTool;
    TestPlayCount = 1;
    PrefabDoingLevelTestText = ObjDoingLevelTestText;
    ShowDoingLabel(false);
    if (auto* field = InputStartLevel.get()) field->SetTextWithoutNotify(std::to_string(TestStartLevel));
    if (auto* field = InputEndLevel.get()) field->SetTextWithoutNotify(std::to_string(TestEndLevel));
    if (auto* field = InputTimeScale.get()) field->SetTextWithoutNotify(ScaleText(TestTimeScale));
    ShowLines();
}

void SceneLevelTestToolStart::OnValueChangedInputStartLevel(const std::string& recvString) {
    TestStartLevel = ReadNumber<int>(recvString);
}

void SceneLevelTestToolStart::OnValueChangedInputEndLevel(const std::string& recvString) {
    TestEndLevel = ReadNumber<int>(recvString);
}

void SceneLevelTestToolStart::OnValueChangedInputTimeScale(const std::string& recvString) {
    TestTimeScale = ReadNumber<float>(recvString);
}

void SceneLevelTestToolStart::OnPressTestStart() {
    // The negated comparison also refuses a time scale of NaN, which from_chars reads from the
    // text "nan".
    if (TestStartLevel <= 0 || TestEndLevel < TestStartLevel || !(TestTimeScale > 0)) return;
    if (run_ && !run_->Finished()) return;
    TestStartUnixTime = QbUtils::ConvertToTimestampDouble(engine::Clock::UtcNow());
    UIManager::Instance()->ShowLoading();
    GameDataLoadManager::Instance()->StartLoadData();

    TestPlayCount = 1;
    lines_.clear();
    ShowLines();
    run_ = std::make_unique<LevelTestRun>(TestStartLevel, TestEndLevel, TestTimeScale, TestStartUnixTime);
    // The handlers reach the tool through a Ref and test it on each event, so a line is dropped
    // rather than written into a destroyed tool.
    engine::Ref<SceneLevelTestToolStart> self = this;
    run_->EventLevelStarted.Subscribe([self](int place, int count, int gid) {
        TestPlayCount = place;
        if (SceneLevelTestToolStart* tool = self.get())
            tool->ShowDoingLabel(true, engine::Format("Level test {0}/{1} : level {2}", place, count, gid));
    });
    run_->EventLine.Subscribe([self](const std::string& line) {
        if (SceneLevelTestToolStart* tool = self.get()) {
            tool->lines_.push_back(line);
            tool->ShowLines();
        }
    });
    run_->EventFinished.Subscribe([self](const std::string& summary) {
        if (SceneLevelTestToolStart* tool = self.get()) {
            tool->lines_.push_back(summary);
            tool->ShowLines();
            tool->ShowDoingLabel(false);
        }
    });
    // Begin comes after the subscriptions, so an event raised during it already has its handlers.
    run_->Begin();
    ShowDoingLabel(true, "Level test : loading the game data");
}

void SceneLevelTestToolStart::ShowLines() {
    engine::Text* text = TextTestLines.get();
    if (!text) return;
    std::string shown;
    const std::size_t first = lines_.size() > kShownLines ? lines_.size() - kShownLines : 0;
    for (std::size_t i = first; i < lines_.size(); ++i) shown += (shown.empty() ? "" : "\n") + lines_[i];
    text->SetText(shown);
}

void SceneLevelTestToolStart::ShowDoingLabel(bool shown, const std::string& text) {
    if (engine::Text* label = TextDoingLevelTest.get(); label && shown) label->SetText(text);
    if (engine::GameObject* object = PrefabDoingLevelTestText.get()) object->SetActive(shown);
}
