/*
 * Runs the social SDK through its start, login and logout, and keeps the login state and token in
 * step with it. A login goes from CallFBLogin to the SDK, whose answer OnLoginResult sorts into
 * failure, cancellation or success; success ends in OnInitComplete, which stores the token and
 * tells the listeners. SDK callbacks reach the manager through a Ref and stop or clean up when it
 * has gone.
 */
#include "services/FacebookManager.h"

#include "engine/core/Debug.h"
#include "engine/io/Clock.h"
#include "engine/io/Json.h"
#include "frame/AndroidNativeUtils.h"
#include "frame/LoadingOverlay.h"
#include "frame/PopupService.h"
#include "level/QbUtils.h"
#include "services/AppEventTempBox.h"
#include "services/DesktopSocialSdk.h"

namespace {

// A static inside the function is built on first use, so a factory can be set from another file's
// static initialiser without depending on the order in which they run.
FacebookManager::SdkFactory& Factory() {
    static FacebookManager::SdkFactory factory;
    return factory;
}

}  // namespace

void FacebookManager::SetSdkFactory(SdkFactory factory) {
    Factory() = std::move(factory);
}

void FacebookManager::Awake() {
    MonoSingleton::Awake();
    Permission_User_Friends = false;
    IsLogin = false;
    Permission_Publish_Actions = false;
    fbAccessToken.clear();
    if (Factory()) sdk_ = Factory()();
    // This also covers a factory that returns null, so sdk_ is set from here on.
    if (!sdk_) sdk_ = std::make_unique<DesktopSocialSdk>();
    engine::Ref<FacebookManager> self(this);
    sdk_->Init(this, [self] {
        FacebookManager* manager = self.get();
        if (!manager) return;
        // An answer alone does not count as started: the SDK must also report itself initialized.
        if (!manager->sdk_->IsInitialized()) return;
        isInitialized = true;
        manager->sdk_->ActivateApp();
    });
}

void FacebookManager::OnDestroy() {
    isInitialized = false;
}

void FacebookManager::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters here, and only once Awake has made the SDK.
    if (paused || !sdk_) return;
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The SDK was not running at this resume, so its start is tried again.
    engine::Ref<FacebookManager> self(this);
    sdk_->Init(this, [self] {
        FacebookManager* manager = self.get();
        if (!manager || !manager->sdk_->IsInitialized()) return;
        isInitialized = true;
        manager->sdk_->ActivateApp();
    });
}

void FacebookManager::CallFBLogin(AppEventManager::FacebookLoginFromWhere fbLoginWhere) {
    engine::Debug::Log("FaceBookManager / CallFBLogin()");
    AppEventTempBox& record = AppEventManager::m_TempBox;
    // The shared record is filled before the impression event goes out, so by then it already
    // holds this login's source and permission state.
    record.fbLoginWhere = fbLoginWhere;
    record.permissionAccessedBy = AppEventManager::GetPermissionAccessedBy::AcceptDialog;
    record.permissionUserFriends = Permission_User_Friends;
    if (AppEventManager* events = AppEventManager::Instance())
        events->SendAppEventGetPermissionFriendList(AppEventManager::GetPermissionActionType::Impression);
    engine::Ref<FacebookManager> self(this);
    sdk_->LogInWithReadPermissions({}, [self](const SocialLoginResult& result) {
        // If the manager has gone, no OnLoginResult will run to hide the loading overlay, so it is
        // hidden here.
        if (FacebookManager* manager = self.get())
            manager->OnLoginResult(result);
        else
            LoadingOverlay::Hide();
    });
}

// Checks the answer from failure to success; each way out hides the loading overlay, and a new
// branch must do the same or the overlay stays up.
void FacebookManager::OnLoginResult(const SocialLoginResult& result) {
    if (!result.error.empty()) {
        LoadingOverlay::Hide();
        return;
    }
    const auto answer = engine::json::TryParse(result.rawResult);
    if (!answer || !answer->is_object()) {
        engine::Debug::LogWarning("FaceBookManager / the login answer is not a JSON object; the login is dropped");
        LoadingOverlay::Hide();
        return;
    }
    // Only a refusal inside the answer opens the alarm; an SDK error, an unreadable answer or a
    // cancellation ends without a message.
    if (answer->contains("error_code") || answer->contains("error")) {
        if (PopupService* popups = PopupService::Installed())
            popups->OpenMessage(PopupType::PopupCommonAlarm, kLoginErrorTitle, kLoginErrorMessage);
        LoadingOverlay::Hide();
        return;
    }
    if (answer->contains("cancelled")) {
        LoadingOverlay::Hide();
        return;
    }
    // The SDK's own state decides whether the player is logged in, not the absence of error keys
    // in the answer.
    IsLogin = sdk_->IsLoggedIn();
    if (IsLogin) {
        if (AppEventManager* events = AppEventManager::Instance())
            events->startTimeAfterLogin = QbUtils::ConvertToTimestamp(engine::Clock::UtcNow());
        // OnInitComplete asks the SDK again and starts a new login if it says no, so from here it
        // is called only after a yes.
        OnInitComplete();
    }
    LoadingOverlay::Hide();
}

void FacebookManager::OnInitComplete() {
    engine::Debug::Log("FaceBookManager / OnInitComplete()");
    IsLogin = sdk_->IsLoggedIn();
    AppEventManager::m_TempBox.dateTimeLoadGame = engine::Clock::Now();
    if (IsLogin) {
        if (AppEventManager* events = AppEventManager::Instance())
            events->startTimeAfterLogin = QbUtils::ConvertToTimestamp(engine::Clock::UtcNow());
        fbAccessToken = sdk_->AccessTokenString();
        engine::Debug::Log("fbID = " + sdk_->UserId());
    } else {
        IsLogin = false;
        CallFBLogin(AppEventManager::FacebookLoginFromWhere::ETC);
    }
    engine::Debug::Log("fb init");
    AndroidNativeUtils::CheckFBPushOpen();
    // Raised after the state and token are updated, so listeners that read them see the new
    // values.
    EventLoginChanged.Invoke();
}

void FacebookManager::CallFBLogout() {
    engine::Debug::Log("FaceBookManager / CallFBLogout()");
    if (sdk_) sdk_->LogOut();
    Permission_User_Friends = false;
    IsLogin = false;
    Permission_Publish_Actions = false;
    IsInitTrying = false;
    fbAccessToken.clear();
    // Comes last so that listeners find the login flag down and the token empty.
    EventLoginChanged.Invoke();
}
