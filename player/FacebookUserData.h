#pragma once
// The server's copy of the player's progress ("canvas/load", "canvas/save").
#include <optional>
#include <string>

class PlayerDataManager;

class FacebookUserData {
public:
    int gid = 0;
    int coin = 0;
    int all_clear_level = 0;
    int first_play = 0;
    int pay_count = 0;
    int pay_total = 0;
    int pay_double_shop = 0;
    int step_package_index = 0;
    int count_fail_streak = 0;
    int booster_1 = 0;
    int booster_2 = 0;
    int booster_3 = 0;
    int booster_4 = 0;
    int booster_5 = 0;
    int booster_6 = 0;
    int booster_7 = 0;
    int booster_8 = 0;
    // The player has eight booster kinds; these two stay 0 and are not read.
    int booster_9 = 0;
    int booster_10 = 0;
    // Unix seconds of the last login.
    int last_login_datetime = 0;
    // Unix seconds of the last daily bonus.
    int last_daily_bonus = 0;
    // A JSON object of text to integer; null when there is none.
    std::optional<std::string> etc_1;

    // The copy of the player's state now.
    static FacebookUserData FromPlayer(const PlayerDataManager& player);
    // Puts a loaded copy into the player state, in memory only; nothing when gid <= 0.
    void LoadData() const;
};
