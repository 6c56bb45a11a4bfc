#pragma once
// Recording fakes of the app-analytics and attribution SDKs, installed for a test's life: each
// call becomes one line ("event NAME {key: value, ...}"), in order.
#include <memory>
#include <string>
#include <vector>

#include "services/IAdjustSdk.h"
#include "services/IAppAnalyticsSdk.h"
#include "services/ISingularSdk.h"

namespace testing_support {

class RecordingSdks {
public:
    struct Calls {
        std::vector<std::string> lines;
        AppAnalyticsDependencyStatus dependencies = AppAnalyticsDependencyStatus::Available;
    };

    RecordingSdks();
    ~RecordingSdks();
    RecordingSdks(const RecordingSdks&) = delete;
    RecordingSdks& operator=(const RecordingSdks&) = delete;

    // The dependency check's answer from now on.
    void AnswerDependencies(AppAnalyticsDependencyStatus status) { calls_->dependencies = status; }
    const std::vector<std::string>& Lines() const { return calls_->lines; }
    // The lines that begin with the text.
    std::vector<std::string> LinesStarting(const std::string& start) const;
    void Clear() { calls_->lines.clear(); }

private:
    std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

}  // namespace testing_support
