#pragma once
// The tables the game server sends: the coin shop, the option table with the game-wide numbers
// derived from it, and the level and board records, which it hands to the level model. Every
// table is also kept as a local file, and read back from it (or from the built-in copy) when the
// server did not send it, so the game runs with no server at all.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/SystemLanguage.h"
#include "frame/MonoSingleton.h"
#include "level/BoosterType.h"
#include "level/PacketGameLevelData.h"
#include "level/PacketGameMapData.h"
#include "player/LiteDailyBonusTable.h"
#include "player/PacketDataLanguageData.h"
#include "player/PacketDataOption.h"
#include "player/PacketDataSpecCoin.h"
#include "player/ResPacketLoadGameTable.h"

class ServerDataTable : public MonoSingleton<ServerDataTable> {
public:
    // The placeholders GetLangValueParam fills, by position.
    ENGINE_NESTED_ENUM(LangConvertFormatType, int, LEVEL = 0, POINT, STAR, COUNT, EPISODE, STAGE, NAME, USER_NAME,
                       ITEM_NAME, CURRENCY, TIME, SALE, COIN, TOKEN)

    ServerDataTable();

    // The highest level open: the option "MAX_LEVEL" (40 until an option table has it; every level
    // held when its value does not read) kept within 1 and the levels held (MapData::HeldLevelCount),
    // and never below the player's stored level while that level is held. Each clamp is warned of
    // once. With no level held yet, the option within 1 to kHighestMaxLevel.
    static inline int MAX_LEVEL = 40;
    static constexpr int kHighestMaxLevel = 9999;
    // The stored setting of the player's level, which MAX_LEVEL never hides.
    static constexpr const char* kStoredLevelKey = "LocalGid";
    static inline int PRICE_COIN_CONTINUE_GAME = 9;
    static inline std::string UpdateURL;

    // Tables.
    void InitTable() { listLoadedTable.clear(); }
    // Takes the server's tables, unless a row of any of them fails the row check that local files
    // pass (TableRowCheck): then the whole answer is refused (a warning says why), the held tables
    // stay, and the answer is false.
    bool SetTable(const ResPacketLoadGameTable& res);
    // Reads every table the server did not send from its local file (or the built-in copy).
    void LoadTableFromLocalFile();
    // True once this store has read the tables so; the start-up reads them only when they are not.
    bool IsLocalTableLoaded() const { return isLocalTableLoaded_; }
    // False when no record reached the level model (no file, unreadable, or empty).
    bool LoadGameLevelDataFromLocalFile();
    bool LoadGameMapDataFromLocalFile();

    void LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows);
    void LoadTableSpecOption(const std::vector<PacketDataOption>& rows);
    void LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows);
    void LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows);

    // Options. An absent key leaves the target as it is; so does a value that does not read as an
    // integer, so a broken option never turns a setting into 0.
    void SetOptionValue(std::string_view key, int& target) const;
    void SetOptionValue(std::string_view key, bool& target) const;
    void SetOptionValue(std::string_view key, std::string& target) const;
    // The position (0 to 7) of the first tutorial opened at that level, -1 for none.
    int GetTutorialIndex(int level) const;
    bool IsEnableLocalPush(int index);

    static BoosterType GetBoosterTypeFromServerItemIndex(int itemIndex);

    // Server texts; nothing fills this table in the game yet, so every lookup misses.
    void LoadLangTable(const std::vector<PacketDataLanguageData>& rows);
    std::string GetLangValue(std::string_view key) const;
    std::string GetLangValueParam(std::string_view key, int level, int point, int star, int count, int episode,
                                  int stage, std::string_view name, std::string_view user_name,
                                  std::string_view item_name, std::string_view time, int sale, int coin,
                                  int token) const;

    // The server's code of a device language ("EN" for the languages it has no texts of).
    static std::string GetLangCode(engine::SystemLanguage language);
    static std::string GetLangCode();

    // A coin-shop row by its lid, or none.
    const PacketDataSpecCoin* FindCoin(int lid) const;

    // Coin shop rows in the order received, one per lid.
    std::vector<std::pair<int, PacketDataSpecCoin>> m_dicTableCoin;
    std::map<std::string, std::string, std::less<>> m_dicTableOption;
    std::map<std::string, PacketDataLanguageData, std::less<>> m_dicTableLang;
    int InterstitalGameClearCount = 2;
    int SessionTimeMinute = 10;
    std::array<int, 8> TutorialOpenLevel{};
    LiteDailyBonusTable dailyBonusTable;
    const std::vector<std::string> listLangConvertFormatType{
        "[LEVEL]",     "[POINT]",     "[STAR]",     "[COUNT]", "[EPISODE]", "[STAGE]", "[NAME]",
        "[USER_NAME]", "[ITEM_NAME]", "[CURRENCY]", "[TIME]",  "[SALE]",    "[COIN]",  "[TOKEN]"};
    // File names of the tables received from the server in the current load.
    std::vector<std::string> listLoadedTable;
    std::optional<ResPacketLoadGameTable> serverTable;
    std::optional<std::vector<int>> listEnabledLocalPushIndex;

private:
    // MAX_LEVEL is worked out once at the end of a load that reads several tables.
    class MaxLevelBatch {
    public:
        explicit MaxLevelBatch(ServerDataTable& tables) : tables_(tables) { ++tables_.maxLevelBatch_; }
        ~MaxLevelBatch() {
            if (--tables_.maxLevelBatch_ == 0) tables_.UpdateMaxLevel();
        }
        MaxLevelBatch(const MaxLevelBatch&) = delete;
        MaxLevelBatch& operator=(const MaxLevelBatch&) = delete;

    private:
        ServerDataTable& tables_;
    };

    void UpdateMaxLevel();

    bool isLocalTableLoaded_ = false;
    // The option's MAX_LEVEL; nullopt when its value did not read.
    std::optional<int> maxLevelOption_ = 40;
    int maxLevelBatch_ = 0;
    std::string lastMaxLevelClamp_;

    bool WasLoaded(std::string_view fileName) const;
    void MarkLoaded(std::string_view fileName) { listLoadedTable.emplace_back(fileName); }
};
