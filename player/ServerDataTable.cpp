#include "player/ServerDataTable.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "level/RecordText.h"
#include "player/GameTableJson.h"
#include "player/LocalDataManager.h"

namespace {

using Files = LocalDataManager;
using nlohmann::json;

// The rows of a table file, and whether there was a file (or a built-in copy) at all.
template <typename Row>
struct TableFile {
    bool found = false;
    std::optional<std::vector<Row>> rows;
};

// What a table needs of each of its rows to be usable, checked on the JSON before the lenient
// record reader (which fills defaults for what is missing) sees it.
using RowCheck = bool (*)(const json& row);

std::optional<long long> IntegerMember(const json& row, const char* name) {
    const auto it = row.find(name);
    long long value = 0;
    if (it == row.end() || !engine::json::detail::Read(*it, value)) return std::nullopt;
    return value;
}

bool HasPositive(const json& row, const char* name) {
    const auto value = IntegerMember(row, name);
    return value && *value >= 1;
}

bool CoinRowReads(const json& row) {
    return IntegerMember(row, "lid").has_value();
}

bool OptionRowReads(const json& row) {
    std::string id;
    const auto it = row.find("option_id");
    return it != row.end() && engine::json::detail::Read(*it, id) && !id.empty();
}

bool LevelRowReads(const json& row) {
    const auto boards = IntegerMember(row, "map_count");
    return HasPositive(row, "gid") && boards && *boards >= 1 && *boards <= MapData::MaxSubMapCount;
}

bool BoardRowReads(const json& row) {
    return HasPositive(row, "gid") && HasPositive(row, "mid");
}

// The row array of a table text: a JSON array, or (for the level and board files, `wrapperMember`
// not empty) the editor's answer object holding it under that member. nullopt when the text is
// neither, or holds no rows, or a row that does not read: such a table is never used.
std::optional<json> RowArray(std::string_view text, std::string_view wrapperMember, RowCheck rowReads) {
    auto parsed = engine::json::TryParse(text);
    if (!parsed) return std::nullopt;
    const bool wrapped =
        !wrapperMember.empty() && text.size() > 10 && text.starts_with("{\"" + std::string(wrapperMember) + "\"");
    json rows;
    if (wrapped) {
        const auto member = parsed->find(wrapperMember);
        if (member == parsed->end()) return std::nullopt;
        rows = std::move(*member);
    } else {
        rows = std::move(*parsed);
    }
    if (!rows.is_array() || rows.empty()) return std::nullopt;
    for (const auto& row : rows)
        if (!row.is_object() || !rowReads(row)) return std::nullopt;
    return rows;
}

// The rows of a table file, from the local file when it reads as a table of its kind with every row
// it needs (and `complete` agrees), else from the built-in copy; a local file that does not is
// removed, so the table counts as missing and is fetched again.
template <typename Row>
TableFile<Row> ReadRows(std::string_view fileName, std::string_view wrapperMember, RowCheck rowReads,
                        bool (*complete)(const std::vector<Row>&) = nullptr) {
    TableFile<Row> file;
    if (const auto local = Files::GetLocalFileContents(fileName); local && !local->empty()) {
        file.found = true;
        if (const auto rows = RowArray(*local, wrapperMember, rowReads)) {
            file.rows = engine::json::FromJson<std::vector<Row>>(*rows);
            if (file.rows && (!complete || complete(*file.rows))) return file;
        }
        Files::RemoveLocalFile(fileName, "it does not read as a table of its kind");
    }
    // The built-in copy ships with the game: it is read as it is.
    const std::string text = Files::GetBuiltInFileContents(fileName);
    file.found = !text.empty();
    file.rows.reset();
    if (!file.found) return file;
    if (const auto rows = RowArray(text, wrapperMember, rowReads))
        file.rows = engine::json::FromJson<std::vector<Row>>(*rows);
    else
        engine::Debug::LogError("built-in table does not read : " + std::string(fileName));
    return file;
}

// Every level held has all of its boards.
bool BoardsCoverTheLevels(const std::vector<PacketGameMapData>& rows) {
    std::map<int, std::vector<bool>> boards;
    for (const auto& [gid, level] : MapData::dicServerGameData) {
        // A level whose board count is out of range gets no boards anyway.
        const bool valid = level.map_count >= 1 && level.map_count <= MapData::MaxSubMapCount;
        boards[gid].assign(valid ? static_cast<std::size_t>(level.map_count) : 0u, false);
    }
    for (const auto& row : rows) {
        const auto level = boards.find(row.gid);
        if (level != boards.end() && row.mid >= 1 && row.mid <= static_cast<int>(level->second.size()))
            level->second[static_cast<std::size_t>(row.mid - 1)] = true;
    }
    for (const auto& [gid, found] : boards)
        if (std::find(found.begin(), found.end(), false) != found.end()) return false;
    return true;
}

// A table the server sent with no rows never replaces the one held.
template <typename Row>
bool IsEmptyAnswer(const std::vector<Row>& rows, std::string_view fileName) {
    if (!rows.empty()) return false;
    engine::Debug::LogWarning("the server sent an empty table : " + std::string(fileName) + "; the held one stays");
    return true;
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
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_SPEC_COIN)) return;
    m_dicTableCoin.clear();
    for (const auto& row : rows)
        if (!FindCoin(row.lid)) m_dicTableCoin.emplace_back(row.lid, row);
    MarkLoaded(Files::FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& rows) {
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_OPTION)) return;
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
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_LEVEL_DATA)) return;
    MapData::ReceiveServerGameData(rows);
    Files::SaveFile(false, Files::FILE_NAME_TABLE_LEVEL_DATA, engine::json::WriteRecord(rows));
    MarkLoaded(Files::FILE_NAME_TABLE_LEVEL_DATA);
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_MAP_DATA)) return;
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
            Files::SaveFile(false, Files::FILE_NAME_TABLE_SPEC_COIN,
                            engine::json::WriteRecord(*serverTable->m_SPEC_COIN));
    } else if (const auto file = ReadRows<PacketDataSpecCoin>(Files::FILE_NAME_TABLE_SPEC_COIN, {}, CoinRowReads);
               file.rows) {
        LoadTableSpecCoin(*file.rows);
    }
    if (option) {
        if (serverTable && serverTable->m_SPEC_OPTION)
            Files::SaveFile(false, Files::FILE_NAME_TABLE_OPTION,
                            engine::json::WriteRecord(*serverTable->m_SPEC_OPTION));
    } else if (const auto file = ReadRows<PacketDataOption>(Files::FILE_NAME_TABLE_OPTION, {}, OptionRowReads);
               file.rows) {
        LoadTableSpecOption(*file.rows);
    }
    if (!level) LoadGameLevelDataFromLocalFile();
    if (!board) LoadGameMapDataFromLocalFile();
    listLoadedTable = received;
    serverTable.reset();
    isLocalTableLoaded_ = true;
}

bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
    const auto file = ReadRows<PacketGameLevelData>(Files::FILE_NAME_TABLE_LEVEL_DATA, "game", LevelRowReads);
    if (!file.rows || file.rows->empty()) return false;
    MapData::ReceiveServerGameData(*file.rows);
    return true;
}

bool ServerDataTable::LoadGameMapDataFromLocalFile() {
    // Boards are checked against the levels held, so those must be in place first.
    if (MapData::dicServerGameData.empty()) LoadGameLevelDataFromLocalFile();
    const auto file =
        ReadRows<PacketGameMapData>(Files::FILE_NAME_TABLE_MAP_DATA, "map", BoardRowReads, BoardsCoverTheLevels);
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
        case ServerItemIndex::BoosterHammer:
            return Type::Hammer;
        case ServerItemIndex::BoosterCandyPack:
            return Type::CandyPack;
        case ServerItemIndex::BoosterShuffle:
            return Type::Shuffle;
        case ServerItemIndex::BoosterHBomb:
            return Type::HBomb;
        case ServerItemIndex::BoosterVBomb:
            return Type::VBomb;
        case ServerItemIndex::PreBoosterPlusMove:
            return Type::PrePlusMove;
        case ServerItemIndex::PreBoosterHBomb:
            return Type::PreHBomb;
        case ServerItemIndex::PreBoosterSimpleBomb:
            return Type::PreSimpleBomb;
        default:
            return Type::NONE;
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
    const std::array<std::string, 14> values{std::to_string(level), std::to_string(point),   std::to_string(star),
                                             std::to_string(count), std::to_string(episode), std::to_string(stage),
                                             std::string(name),     std::string(user_name),  std::string(item_name),
                                             "[CURRENCY]",          std::string(time),       std::to_string(sale),
                                             std::to_string(coin),  std::to_string(token)};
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
        case SystemLanguage::French:
            return "FR";
        case SystemLanguage::German:
            return "GE";
        case SystemLanguage::Italian:
            return "IT";
        case SystemLanguage::Japanese:
            return "JP";
        case SystemLanguage::Korean:
            return "KR";
        case SystemLanguage::Portuguese:
            return "PO";
        case SystemLanguage::Spanish:
            return "SP";
        case SystemLanguage::ChineseSimplified:
            return "CH";
        default:
            return "EN";
    }
}

std::string ServerDataTable::GetLangCode() {
    return GetLangCode(GlobalSetting::GetSystemLanguage());
}

const PacketDataSpecCoin* ServerDataTable::FindCoin(int lid) const {
    for (const auto& [key, row] : m_dicTableCoin)
        if (key == lid) return &row;
    return nullptr;
}
