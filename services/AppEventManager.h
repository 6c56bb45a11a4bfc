#pragma once
// The analytics event hub. Only the senders that other parts of the game call so far are
// declared; they send nothing yet.
#include "frame/MonoSingleton.h"
#include "frame/SceneType.h"

class AppEventTempBox;

class AppEventManager : public MonoSingleton<AppEventManager> {
public:
    // Where an advert or a shop was reached.
    ENGINE_NESTED_ENUM(AdAccessedBy, int, Life_Icon_from_Lobby = 0, No_more_life_Popup = 1,
                       No_more_life_Automatic_Popup = 2, BounsLevelBall_from_Lobby = 3,
                       BounsLevelBall_Automatic_Popup = 4, Levelball_from_Lobby = 5, GameStart_Automatic_Popup = 6,
                       Coin_Store_Popup = 7, Coin_Store_Automatic_Popup = 8, Coin_ADReward_Popup = 9,
                       AD_Booster_Icon_from_Ingame = 10, AD_Package_Popup = 11, AlienMessage = 12,
                       OneCoin_RewardAD_Retry_popup = 13, AD_Help_Popup = 14, Level_Result_Popup = 15,
                       LevelReward_Popup = 16, Guest_GameStartPopup_RankingUI = 17, LifeMessage = 18,
                       StepSpinPopup = 19, StepSpinTutorialPopup = 20, Level_Clear_Click_Next_Button = 21,
                       Game_Continue = 22, Game_Start_HV_Booster = 23, Game_Retry = 24, Game_Exit = 25,
                       Game_Start = 26, Game_Fail = 27, Game_Clear = 28, DailySpin = 29, DailyFreeCoin = 30,
                       PreMoveBooster = 31, First_Session_Game_Start = 32, Free_Gift = 33, Life_Store = 34,
                       Etc = 35)

    // The one analytics scratch record of the process.
    static AppEventTempBox m_TempBox;

    void FirebaseSceneChangeEvent(SceneType currentScene, SceneType newScene);
    void FirebaseSceneShowEvent(SceneType currentScene);
    void FirebaseSceneHideEvent(SceneType currentScene);
};

#include "services/AppEventTempBox.h"
