#pragma once
// The social network over an SDK of our own (ISocialSdk): it starts the SDK, logs the player in
// and out from the settings popup and keeps the logged-in player's access token, in memory only,
// for the game-server requests. No login happens by itself: every run starts logged out. The
// friend, request, picture and name operations have no caller in the game and answer neutral
// values.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "frame/MonoSingleton.h"
#include "services/AppEventManager.h"
#include "services/FB_Friends.h"
#include "services/FB_Request.h"
#include "services/ISocialSdk.h"

namespace engine {
class RawImage;
}

class FacebookManager : public MonoSingleton<FacebookManager> {
public:
    using SdkFactory = std::function<std::unique_ptr<ISocialSdk>()>;
    using FriendsCallback = std::function<void(const FB_Friends&)>;

    // The alarm of a login the network refused.
    static constexpr const char* kLoginErrorTitle = "Error";
    static constexpr const char* kLoginErrorMessage = "Facebook login failed";

    // The SDK every manager made from now on uses (the desktop's when none is given or null).
    static void SetSdkFactory(SdkFactory factory);

    // The logged-in player's access token, in memory only; empty when there is none.
    static inline std::string fbAccessToken;
    // The player's first and full name (filled only by the name look-ups, which have no caller).
    static inline std::string FBName;
    static inline std::string FBFullName;

    // Whether the social network has started (its initialisation answered with the SDK running).
    static bool IsInitialized() { return isInitialized; }
    static void SetInitialized(bool initialized) { isInitialized = initialized; }

    // The SDK reported the player logged in at the last login answer.
    bool IsLogin = false;
    // Raised when a login completes and when the player logs out.
    engine::Event<> EventLoginChanged;
    bool IsInitTrying = false;
    bool Permission_User_Friends = false;
    bool Permission_Publish_Actions = false;
    FriendsCallback CallAPI_friends_CallBack;
    FriendsCallback CallAPI_invitable_friends_CallBack;
    std::function<void()> CallAPI_AppRequest_CallBack;
    std::map<engine::RawImage*, engine::RawImage*> dicLoadProfileImages;
    bool isLoadingProfileImage = false;

    ISocialSdk* Sdk() const { return sdk_.get(); }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    // The network is taken as not started once its manager has gone.
    void OnDestroy() override;

    void CallFBLogin(AppEventManager::FacebookLoginFromWhere fbLoginWhere);
    void CallFBLogout();
    // Completes a login: the logged-in state, the token and the session's start.
    void OnInitComplete();

    // Without a caller in the game; each answers a neutral value and asks the network nothing.
    void CallFBInit() {}
    void CheckPermissions_Init() {}
    void CheckPermissions_CallFBLogin() {}
    void GetPermission_UserFriends(AppEventManager::GetPermissionAccessedBy) {}
    void GetPermission_PublishActions() {}
    void CallAPI_GetPlayerName(std::function<void()>) {}
    void CallAPI_GetUserFullName(const std::string&, std::function<void()>) {}
    void CallAPI_friends(FriendsCallback) {}
    void CallAPI_invitable_friends(FriendsCallback) {}
    void CallAPI_friends_ForGameInfo() {}
    void CallAPI_AppRequest(const std::vector<std::string>&, const std::string&, const std::string&, int,
                            std::function<void()>) {}
    void ReserveDownloadProfileImage(const std::string&, const std::string&, engine::RawImage*) {}
    void CancelReserveDownloadProfileImage(engine::RawImage*) {}
    bool CanIDownloadImage() const { return !isLoadingProfileImage; }

private:
    void OnLoginResult(const SocialLoginResult& result);

    static inline bool isInitialized = false;
    std::unique_ptr<ISocialSdk> sdk_;
};
