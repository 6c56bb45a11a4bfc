#pragma once
// A social network of our own for development and tests. It starts a moment after it is asked
// and answers every login a moment later as scripted: by default a success with a made-up token
// and user id; a cancel, an error in the answer's JSON, an answer that is not JSON, or a failure
// of the SDK itself. It talks to nothing.
#include <memory>
#include <string>
#include <vector>

#include "frame/DelayedAnswers.h"
#include "services/ISocialSdk.h"

class TestSocialSdk : public ISocialSdk {
public:
    enum class Outcome { Success, Cancelled, ErrorAnswer, NotJson, SdkError };

    // Seconds before an initialisation or a login is answered.
    float answerDelay = 0.2f;

    void Init(engine::Component* host, std::function<void()> onInitComplete) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback callback) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string AccessTokenString() const override { return loggedIn_ ? token_ : std::string(); }
    std::string UserId() const override { return loggedIn_ ? userId_ : std::string(); }

    // Scripting. The outcome holds for the next login only; then it is a success again.
    void SetNextOutcome(Outcome outcome) { next_ = outcome; }
    // The token and user id the next successful login hands out (a fresh made-up pair otherwise).
    void SetNextUser(std::string token, std::string userId);
    int activations() const { return activations_; }
    int logins() const { return logins_; }

private:
    void Later(std::function<void()> answer);

    bool initialized_ = false;
    bool loggedIn_ = false;
    std::string token_, userId_;
    std::string nextToken_, nextUserId_;
    Outcome next_ = Outcome::Success;
    int activations_ = 0;
    int logins_ = 0;
    // None reaches a caller after the SDK has gone.
    DelayedAnswers answers_;
};
