/*
 * Plays a social network from a script. Init gives answers_ its host, and both Init and the logins
 * answer through Later, after answerDelay. Token, user id and login state change only when a
 * successful answer runs or LogOut clears them.
 */
#include "services/TestSocialSdk.h"

#include "engine/core/Component.h"
#include "engine/io/Format.h"

void TestSocialSdk::Later(std::function<void()> answer) {
    answers_.Later(std::move(answer), answerDelay);
}

void TestSocialSdk::Init(engine::Component* host, std::function<void()> onInitComplete) {
    answers_.SetHost(host);
    Later([this, onInitComplete = std::move(onInitComplete)] {
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void TestSocialSdk::SetNextUser(std::string token, std::string userId) {
    nextToken_ = std::move(token);
    nextUserId_ = std::move(userId);
}

void TestSocialSdk::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback callback) {
    ++logins_;
    // The outcome is taken and reset when the login is asked for, not when it is answered, so a
    // second login asked meanwhile gets Success. The scripted user is read only at the answer.
    const Outcome outcome = next_;
    next_ = Outcome::Success;
    Later([this, outcome, callback = std::move(callback)] {
        SocialLoginResult result;
        switch (outcome) {
            case Outcome::Success:
                // Token and id fall back separately, so either can be scripted alone. The first
                // login makes up "test-social-token-0001" and "10000001"; failed logins count too.
                token_ = nextToken_.empty() ? engine::Format("test-social-token-{0:0000}", logins_) : nextToken_;
                userId_ = nextUserId_.empty() ? engine::Format("1000{0:0000}", logins_) : nextUserId_;
                nextToken_.clear();
                nextUserId_.clear();
                loggedIn_ = true;
                result.rawResult = R"({"granted_permissions":"public_profile","user_id":")" + userId_ + "\"}";
                break;
            case Outcome::Cancelled:
                result.rawResult = R"({"cancelled":true})";
                result.cancelled = true;
                break;
            case Outcome::ErrorAnswer:
                result.rawResult = R"({"error":"test login refused","error_code":190})";
                break;
            case Outcome::NotJson:
                result.rawResult = "<html>bad gateway</html>";
                break;
            case Outcome::SdkError:
                result.error = "test social network failure";
                break;
        }
        if (callback) callback(result);
    });
}

void TestSocialSdk::LogOut() {
    loggedIn_ = false;
    token_.clear();
    userId_.clear();
}
