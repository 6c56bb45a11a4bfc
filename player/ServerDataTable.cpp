#include "player/ServerDataTable.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "level/RecordText.h"
#include "player/GameTableJson.h"
#include "player/LocalDataManager.h"

namespace {

using Files = LocalDataManager;

// The rows of a table file: a JSON array, or (for the level and board files) the editor's answer
// object that wraps one under `wrapperMember`. Nothing when the file and its built-in copy are
// empty; no rows (but the text was there) when they do not read.
template <typename Row>
struct TableFile {
    bool found = false;
    std::optional<std::vector<Row>> rows;
};

template <typename Row>
TableFile<Row> ReadRows(std::string_view fileName) {
    TableFile<Row> file;
    const std::string text = Files::GetFileContents(fileName, false);
    file.found = !text.empty();
    if (file.found) file.rows = engine::json::ReadRecord<std::vector<Row>>(text);
    return file;
}

template <typename Row, typename Wrapped>
TableFile<Row> ReadRows(std::string_view fileName, std::string_view wrapperMember,
                        std::vector<Row> Wrapped::*rowsOfWrapped) {
    TableFile<Row> file;
    const std::string text = Files::GetFileContents(fileName, false);
    file.found = !text.empty();
    if (!file.found) return file;
    if (text.size() > 10 && text.starts_with("{\"" + std::string(wrapperMember) + "\"")) {
        if (auto wrapped = engine::json::ReadRecord<Wrapped>(text))
            file.rows = std::move((*wrapped).*rowsOfWrapped);
        else
            engine::Debug::LogError(std::string(fileName) + " : the wrapped table does not read");
        return file;
    }
    file.rows = engine::json::ReadRecord<std::vector<Row>>(text);
    return file;
}

}  // namespace

ServerDataTable::ServerDataTable() {
    MapData::SetLocalLevelTableLoader([] {
        ServerDataTable* tables = Instance();
        return tables && tables->LoadGameLevelDataFromLocalFile();
    });
}

bool ServerDataTable::WasLoaded(std::string_view fileName) const {
    return std::find(listLoadedTable.begin(), listLoadedTable.end(), fileName) != listLoadedTable.end();
}

void ServerDataTable::SetTable(const ResPacketLoadGameTable& res) {
    serverTable = res;
    if (res.m_SPEC_COIN) LoadTableSpecCoin(*res.m_SPEC_COIN);
    if (res.m_SPEC_OPTION) LoadTableSpecOption(*res.m_SPEC_OPTION);
    if (res.m_SPEC_GAME) LoadTableSpecGameLevelData(*res.m_SPEC_GAME);
    if (res.m_SPEC_MAP) LoadTableSpecGameMapData(*res.m_SPEC_MAP);
}

void ServerDataTable::LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows) {
    m_dicTableCoin.clear();
    for (const auto& row : rows)
        if (!FindCoin(row.lid)) m_dicTableCoin.emplace_back(row.lid, row);
    MarkLoaded(Files::FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& rows) {
    m_dicTableOption.clear();
    listEnabledLocalPushIndex.reset();
    for (const auto& row : rows) m_dicTableOption.try_emplace(row.option_id, row.option_value);
    MarkLoaded(Files::FILE_NAME_TABLE_OPTION);

    SetOptionValue("MAX_LEVEL", MAX_LEVEL);
    MAX_LEVEL = std::clamp(MAX_LEVEL, 1, kHighestMaxLevel);
    SetOptionValue("SESSION_TIME_MINUTE", SessionTimeMinute);
    for (std::size_t n = 0; n < TutorialOpenLevel.size(); ++n)
        SetOptionValue("TUTORIAL_LV_" + std::to_string(n + 1), TutorialOpenLevel[n]);
    SetOptionValue("Interstitial_GameClear_Count", InterstitalGameClearCount);
    dailyBonusTable.SetTableFromOptionTable();
}

void ServerDataTable::LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows) {
    MapData::ReceiveServerGameData(rows);
    Files::SaveFile(false, Files::FILE_NAME_TABLE_LEVEL_DATA, engine::json::WriteRecord(rows));
    MarkLoaded(Files::FILE_NAME_TABLE_LEVEL_DATA);
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
    MapData::ReceiveServerMapData(rows);
    Files::SaveFile(false, Files::FILE_NAME_TABLE_MAP_DATA, engine::json::WriteRecord(rows));
    MarkLoaded(Files::FILE_NAME_TABLE_MAP_DATA);
}

void ServerDataTable::LoadTableFromLocalFile() {
    const bool coin = WasLoaded(Files::FILE_NAME_TABLE_SPEC_COIN);
    const bool option = WasLoaded(Files::FILE_NAME_TABLE_OPTION);
    const bool level = WasLoaded(Files::FILE_NAME_TABLE_LEVEL_DATA);
    const bool board = WasLoaded(Files::FILE_NAME_TABLE_MAP_DATA);
    // A table read back from its file does not count as received from the server.
    const std::vector<std::string> received = listLoadedTable;

    if (coin) {
        if (serverTable && serverTable->m_SPEC_COIN)
            Files::SaveFile(false, Files::FILE_NAME_TABLE_SPEC_COIN, engine::json::WriteRecord(*serverTable->m_SPEC_COIN));
    } else if (const auto file = ReadRows<PacketDataSpecCoin>(Files::FILE_NAME_TABLE_SPEC_COIN); file.rows) {
        LoadTableSpecCoin(*file.rows);
    }
    if (option) {
        if (serverTable && serverTable->m_SPEC_OPTION)
            Files::SaveFile(false, Files::FILE_NAME_TABLE_OPTION, engine::json::WriteRecord(*serverTable->m_SPEC_OPTION));
    } else if (const auto file = ReadRows<PacketDataOption>(Files::FILE_NAME_TABLE_OPTION); file.rows) {
        LoadTableSpecOption(*file.rows);
    }
    if (!level) LoadGameLevelDataFromLocalFile();
    if (!board) LoadGameMapDataFromLocalFile();
    listLoadedTable = received;
    serverTable.reset();
}

bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
    const auto file = ReadRows(Files::FILE_NAME_TABLE_LEVEL_DATA, "game", &ResPacketLoadGameData::game);
    if (!file.rows || file.rows->empty()) return false;
    MapData::ReceiveServerGameData(*file.rows);
    return true;
}

bool ServerDataTable::LoadGameMapDataFromLocalFile() {
    const auto file = ReadRows(Files::FILE_NAME_TABLE_MAP_DATA, "map", &ResPacketLoadMapData::map);
    if (!file.rows || file.rows->empty()) return false;
    MapData::ReceiveServerMapData(*file.rows);
    return true;
}

void ServerDataTable::SetOptionValue(std::string_view key, int& target) const {
    const auto found = m_dicTableOption.find(key);
    if (found == m_dicTableOption.end()) return;
    if (const auto value = RecordText::TryParseInt(found->second))
        target = *value;
    else
        engine::Debug::LogWarning("option value is not a number : " + std::string(key) + " = " + found->second);
}

void ServerDataTable::SetOptionValue(std::string_view key, bool& target) const {
    const auto found = m_dicTableOption.find(key);
    if (found != m_dicTableOption.end()) target = found->second == "1";
}

void ServerDataTable::SetOptionValue(std::string_view key, std::string& target) const {
    const auto found = m_dicTableOption.find(key);
    if (found != m_dicTableOption.end()) target = found->second;
}

int ServerDataTable::GetTutorialIndex(int level) const {
    for (std::size_t i = 0; i < TutorialOpenLevel.size(); ++i)
        if (TutorialOpenLevel[i] == level) return static_cast<int>(i);
    return -1;
}

bool ServerDataTable::IsEnableLocalPush(int index) {
    if (!listEnabledLocalPushIndex) {
        listEnabledLocalPushIndex.emplace();
        if (const auto found = m_dicTableOption.find("LOCAL_PUSH_ENABLE_INDEX"); found != m_dicTableOption.end())
            for (std::string_view piece : RecordText::Split(found->second, ','))
                listEnabledLocalPushIndex->push_back(RecordText::ParseInt(piece));
    }
    return std::find(listEnabledLocalPushIndex->begin(), listEnabledLocalPushIndex->end(), index) !=
           listEnabledLocalPushIndex->end();
}

Booster::BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(int itemIndex) {
    using Type = Booster::BoosterType;
    switch (static_cast<ServerItemIndex>(itemIndex)) {
        case ServerItemIndex::BoosterHammer: return Type::Hammer;
        case ServerItemIndex::BoosterCandyPack: return Type::CandyPack;
        case ServerItemIndex::BoosterShuffle: return Type::Shuffle;
        case ServerItemIndex::BoosterHBomb: return Type::HBomb;
        case ServerItemIndex::BoosterVBomb: return Type::VBomb;
        case ServerItemIndex::PreBoosterPlusMove: return Type::PrePlusMove;
        case ServerItemIndex::PreBoosterHBomb: return Type::PreHBomb;
        case ServerItemIndex::PreBoosterSimpleBomb: return Type::PreSimpleBomb;
        default: return Type::NONE;
    }
}

void ServerDataTable::LoadLangTable(const std::vector<PacketDataLanguageData>& rows) {
    m_dicTableLang.clear();
    for (const auto& row : rows)
        if (!row.lang_key.empty()) m_dicTableLang.try_emplace(row.lang_key, row);
}

std::string ServerDataTable::GetLangValue(std::string_view key) const {
    const auto found = m_dicTableLang.find(key);
    if (found == m_dicTableLang.end()) {
        engine::Debug::LogWarning(std::string(key) + " : is null");
        return {};
    }
    const std::string_view value = RecordText::Trim(found->second.lang_value);
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += value[i];
        }
    }
    return text;
}

std::string ServerDataTable::GetLangValueParam(std::string_view key, int level, int point, int star, int count,
                                               int episode, int stage, std::string_view name,
                                               std::string_view user_name, std::string_view item_name,
                                               std::string_view time, int sale, int coin, int token) const {
    std::string text = GetLangValue(key);
    if (text.empty()) return text;
    const std::array<std::string, 14> values{std::to_string(level),   std::to_string(point), std::to_string(star),
                                             std::to_string(count),   std::to_string(episode),
                                             std::to_string(stage),   std::string(name),     std::string(user_name),
                                             std::string(item_name), "[CURRENCY]",           std::string(time),
                                             std::to_string(sale),    std::to_string(coin),  std::to_string(token)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& placeholder = listLangConvertFormatType[i];
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + values[i].size()))
            text.replace(at, placeholder.size(), values[i]);
    }
    return text;
}

std::string ServerDataTable::GetLangCode(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::French: return "FR";
        case SystemLanguage::German: return "GE";
        case SystemLanguage::Italian: return "IT";
        case SystemLanguage::Japanese: return "JP";
        case SystemLanguage::Korean: return "KR";
        case SystemLanguage::Portuguese: return "PO";
        case SystemLanguage::Spanish: return "SP";
        case SystemLanguage::ChineseSimplified: return "CH";
        default: return "EN";
    }
}

std::string ServerDataTable::GetLangCode() { return GetLangCode(GlobalSetting::GetSystemLanguage()); }

const PacketDataSpecCoin* ServerDataTable::FindCoin(int lid) const {
    for (const auto& [key, row] : m_dicTableCoin)
        if (key == lid) return &row;
    return nullptr;
}
