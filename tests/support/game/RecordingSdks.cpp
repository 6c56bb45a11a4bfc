/*
 * Three fakes stand in for the app-analytics, Adjust and Singular SDKs and write each call as a
 * line of text into one shared Calls object. Because they share it, the lines show the order of
 * calls across the SDKs, not just within one. Tests compare these texts, so a change in spacing or
 * prefix here changes what they must expect. The dependency check is the one call that also
 * answers, from a status the test can set.
 */
#include "tests/support/game/RecordingSdks.h"

#include "engine/io/Format.h"

namespace testing_support {
namespace {
using Calls = RecordingSdks::Calls;

// Joins the attributes in the container's own order. The text starts as one brace, so a size above
// 1 means a pair is already there and a comma is due: two pairs give "{a: 1, b: 2}", none gives
// "{}".
std::string Pairs(const ISingularSdk::Attributes& attributes) {
    std::string text = "{";
    for (const auto& [key, value] : attributes) text += (text.size() > 1 ? ", " : "") + key + ": " + value;
    return text + "}";
}

class AppAnalytics : public IAppAnalyticsSdk {
public:
    explicit AppAnalytics(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void CheckAndFixDependencies(std::function<void(AppAnalyticsDependencyStatus)> answer) override {
        calls_->lines.push_back("dependencies");
        // The answer is given at once, inside the call. The line is recorded first, so whatever
        // the callback logs comes after "dependencies". An empty callback is skipped, since
        // calling it would throw.
        if (answer) answer(calls_->dependencies);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        calls_->lines.push_back(std::string("collection ") + (enabled ? "on" : "off"));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        calls_->lines.push_back("property " + std::string(name) + " " + std::string(value));
    }
    void SetUserId(std::string_view id) override { calls_->lines.push_back("user id " + std::string(id)); }
    void SetSessionTimeoutDuration(int minutes) override {
        calls_->lines.push_back("time-out " + std::to_string(minutes));
    }
    void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) override {
        std::string line = "event " + std::string(name) + " {";
        // Integers carry a leading # so that a test can tell the types apart: the number 3 is
        // written "#3" and the text "3" stays "3". Anything that is not an integer must be a
        // string, or std::get throws.
        for (const AppAnalyticsParameter& p : parameters) {
            line += (line.back() == '{' ? "" : ", ") + p.name + ": ";
            if (const auto* number = std::get_if<std::int64_t>(&p.value))
                line += "#" + std::to_string(*number);
            else
                line += std::get<std::string>(p.value);
        }
        calls_->lines.push_back(line + "}");
    }

private:
    std::shared_ptr<Calls> calls_;
};

class Adjust : public IAdjustSdk {
public:
    explicit Adjust(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void Start(const AdjustConfig& config) override {
        std::string line = "adjust start " + config.appToken;
        // Each session parameter follows the token as " key=value"; with none, the line ends at
        // the token.
        for (const auto& [key, value] : config.sessionCallbackParameters) line += " " + key + "=" + value;
        calls_->lines.push_back(line);
    }
    void TrackEvent(const AdjustEvent& event) override {
        std::string line = "adjust event [" + event.token + "]";
        // Revenue is optional, and an event without it ends at the closing bracket. The pair's two
        // parts are written in their stored order.
        if (event.revenue) line += engine::Format(" revenue {0} {1}", event.revenue->first, event.revenue->second);
        calls_->lines.push_back(line);
    }

private:
    std::shared_ptr<Calls> calls_;
};

class Singular : public ISingularSdk {
public:
    explicit Singular(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
    void SetCustomUserId(std::string_view id) override { calls_->lines.push_back("singular user " + std::string(id)); }
    void Init() override { calls_->lines.push_back("singular init"); }
    void Event(std::string_view name, const Attributes& attributes, bool isRevenue) override {
        // A revenue event differs from a plain one only by the trailing word, after the closing
        // brace.
        calls_->lines.push_back("singular event " + std::string(name) + " " + Pairs(attributes) +
                                (isRevenue ? " revenue" : ""));
    }
    void InAppPurchase(std::string_view productId, bool restored, const Attributes& attributes) override {
        // Both branches supply the space before the brace, giving "singular purchase ID restored
        // {...}" or "singular purchase ID {...}".
        calls_->lines.push_back("singular purchase " + std::string(productId) + (restored ? " restored " : " ") +
                                Pairs(attributes));
    }

private:
    std::shared_ptr<Calls> calls_;
};
}  // namespace

RecordingSdks::RecordingSdks() {
    // The default initialiser of calls_ has already run here, so all three fakes receive the same
    // object.
    IAppAnalyticsSdk::Install(std::make_shared<AppAnalytics>(calls_));
    IAdjustSdk::Install(std::make_shared<Adjust>(calls_));
    ISingularSdk::Install(std::make_shared<Singular>(calls_));
}

RecordingSdks::~RecordingSdks() {
    IAppAnalyticsSdk::Install(nullptr);
    IAdjustSdk::Install(nullptr);
    ISingularSdk::Install(nullptr);
}

// Returns copies in call order, which stay valid after Clear. An empty start matches every line.
std::vector<std::string> RecordingSdks::LinesStarting(const std::string& start) const {
    std::vector<std::string> found;
    for (const std::string& line : calls_->lines)
        if (line.starts_with(start)) found.push_back(line);
    return found;
}

}  // namespace testing_support
