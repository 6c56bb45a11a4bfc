/*
 * Takes the game's tables from a server answer or from files, checks each one whole, and hands it
 * on: coin and option rows stay in this store, level and board rows go to MapData. SetTable comes
 * first and notes in listLoadedTable which tables arrived; LoadTableFromLocalFile then writes the
 * received coin and option tables to their files and reads the tables that did not arrive. A
 * change of options, levels or boards leads to UpdateMaxLevel, which an open batch holds back
 * until its end. The lookups for options, texts and coins read the maps filled this way.
 */
#include "player/ServerDataTable.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/Format.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "level/RecordText.h"
#include "player/GameTableJson.h"
#include "player/LocalDataManager.h"
#include "player/TableRowCheck.h"

namespace {

using Files = LocalDataManager;
using nlohmann::json;

// The rows of a table file, and whether there was a file (or a built-in copy) at all.
template <typename Row>
struct TableFile {
    bool found = false;
    std::optional<std::vector<Row>> rows;
};

using Table = TableRowCheck::Table;

// The row array of a table text: a JSON array, or (for the level and board files, `wrapperMember`
// not empty) the editor's answer object holding it under that member, whose every row passes the
// row check; otherwise what is wrong with it. Such a table is never used.
struct RowArray {
    std::optional<json> rows;
    // Set when rows is absent; it becomes the reason given when a local file is removed or a
    // built-in table is logged.
    std::string fault;
};

RowArray ReadRowArray(std::string_view text, std::string_view wrapperMember, Table table) {
    auto parsed = engine::json::TryParse(text);
    if (!parsed) return {std::nullopt, "it is not JSON"};
    // The wrapper is recognised by the very start of the text, so {"game":[...]} is unwrapped,
    // while the same object with a space before its name or with another member first is not; it
    // then fails the row check for not being an array.
    const bool wrapped =
        !wrapperMember.empty() && text.size() > 10 && text.starts_with("{\"" + std::string(wrapperMember) + "\"");
    json rows;
    if (wrapped) {
        const auto member = parsed->find(wrapperMember);
        if (member == parsed->end()) return {std::nullopt, "it is not an array of rows"};
        rows = std::move(*member);
    } else {
        rows = std::move(*parsed);
    }
    if (auto fault = TableRowCheck::TableFault(table, rows)) return {std::nullopt, std::move(*fault)};
    return {std::move(rows), {}};
}

// The rows of a table file, from the local file when it reads as a table of its kind whose every
// row passes the row check (and `complete` finds nothing missing), else from the built-in copy; a
// local file that does not is removed, with the reason, so the table counts as missing and is
// fetched again.
template <typename Row>
TableFile<Row> ReadRows(std::string_view fileName, std::string_view wrapperMember, Table table,
                        std::optional<std::string> (*complete)(const std::vector<Row>&) = nullptr) {
    TableFile<Row> file;
    // An empty local file counts as no file: it is not removed, and the built-in copy is read.
    if (const auto local = Files::GetLocalFileContents(fileName); local && !local->empty()) {
        file.found = true;
        RowArray read = ReadRowArray(*local, wrapperMember, table);
        if (read.rows) {
            file.rows = engine::json::FromJson<std::vector<Row>>(*read.rows);
            // The conversion is tested before complete is called, because complete needs the
            // converted rows. Both failures end in read.fault, so the single removal below serves
            // them and the row check alike.
            std::optional<std::string> missing = !file.rows ? std::optional<std::string>("it does not read")
                                                 : complete ? complete(*file.rows)
                                                            : std::nullopt;
            if (!missing) return file;
            read.fault = std::move(*missing);
        }
        Files::RemoveLocalFile(fileName, read.fault);
    }
    // The built-in copy ships with the game, checked as every table is.
    const std::string text = Files::GetBuiltInFileContents(fileName);
    file.found = !text.empty();
    // Rows that converted but failed the complete test are still held here. Without the reset they
    // would be returned when there is no built-in copy.
    file.rows.reset();
    if (!file.found) return file;
    if (const RowArray read = ReadRowArray(text, wrapperMember, table); read.rows)
        file.rows = engine::json::FromJson<std::vector<Row>>(*read.rows);
    else
        engine::Debug::LogError("built-in table does not read : " + std::string(fileName) + " (" + read.fault + ")");
    return file;
}

// Every level held has all of its boards; otherwise the first level that lacks one.
std::optional<std::string> BoardsCoverTheLevels(const std::vector<PacketGameMapData>& rows) {
    // One flag for each board of each level held, by gid. A level with map_count 3 starts as three
    // false flags, and a row with mid 2 sets the flag at index 1. With no level held the map is
    // empty, so nothing can be found lacking.
    std::map<int, std::vector<bool>> boards;
    for (const auto& [gid, level] : MapData::dicServerGameData) {
        // A level whose board count is out of range gets no boards anyway.
        const bool valid = level.map_count >= 1 && level.map_count <= MapData::MaxSubMapCount;
        boards[gid].assign(valid ? static_cast<std::size_t>(level.map_count) : 0u, false);
    }
    for (const auto& row : rows) {
        const auto level = boards.find(row.gid);
        // Rows of levels that are not held are passed over, and the range test on mid keeps the
        // write inside the level's flags.
        if (level != boards.end() && row.mid >= 1 && row.mid <= static_cast<int>(level->second.size()))
            level->second[static_cast<std::size_t>(row.mid - 1)] = true;
    }
    // The map is walked by rising gid, so the lowest incomplete level is the one reported. Flags
    // true, false, true give board 2, as boards count from 1. A level with no flags has nothing to
    // find and passes.
    for (const auto& [gid, found] : boards)
        if (const auto lacking = std::find(found.begin(), found.end(), false); lacking != found.end())
            return engine::Format("it lacks board {0} of level {1}", lacking - found.begin() + 1, gid);
    return std::nullopt;
}

// The rows of the answer's tables as JSON, checked as a local file's are: as the server sent
// them when the answer's text is at hand, else as the records hold them.
template <typename Row>
std::optional<std::string> AnswerFault(const std::optional<json>& sent, const char* member, Table table,
                                       const std::optional<std::vector<Row>>& rows, std::string_view fileName) {
    // A table that the answer does not carry is no fault; the others can still be taken.
    if (!rows) return std::nullopt;
    json checked;
    // The contains test has to come before the lookup: on a const json object, operator[] requires
    // the key to exist.
    if (sent && sent->is_object() && sent->contains(member))
        checked = (*sent)[member];
    else
        checked = engine::json::ToJson(*rows);
    // A table sent empty is not taken, but does not spoil the others.
    if (checked.is_array() && checked.empty()) return std::nullopt;
    if (auto fault = TableRowCheck::TableFault(table, checked)) return std::string(fileName) + " " + *fault;
    return std::nullopt;
}

// A table the server sent with no rows never replaces the one held.
template <typename Row>
bool IsEmptyAnswer(const std::vector<Row>& rows, std::string_view fileName) {
    // The loaders return on this answer before they mark the table, so an empty table counts as
    // not received and LoadTableFromLocalFile still looks for it in its file.
    if (!rows.empty()) return false;
    engine::Debug::LogWarning("the server sent an empty table : " + std::string(fileName) + "; the held one stays");
    return true;
}

}  // namespace

ServerDataTable::ServerDataTable() {
    // The loader captures nothing and asks for the instance at each call, so MapData is not given
    // a pointer to this store that could outlive it. With no instance it answers false.
    MapData::SetLocalLevelTableLoader([] {
        ServerDataTable* tables = Instance();
        return tables && tables->LoadGameLevelDataFromLocalFile();
    });
}

bool ServerDataTable::WasLoaded(std::string_view fileName) const {
    return std::find(listLoadedTable.begin(), listLoadedTable.end(), fileName) != listLoadedTable.end();
}

bool ServerDataTable::SetTable(const ResPacketLoadGameTable& res) {
    // The answer is checked whole before any of it is taken: one bad row refuses it all.
    const auto sent = res.originalJson.empty() ? std::nullopt : engine::json::TryParse(res.originalJson);
    std::optional<std::string> fault =
        AnswerFault(sent, "m_SPEC_COIN", Table::Coin, res.m_SPEC_COIN, Files::FILE_NAME_TABLE_SPEC_COIN);
    if (!fault)
        fault = AnswerFault(sent, "m_SPEC_OPTION", Table::Option, res.m_SPEC_OPTION, Files::FILE_NAME_TABLE_OPTION);
    if (!fault)
        fault = AnswerFault(sent, "m_SPEC_GAME", Table::Level, res.m_SPEC_GAME, Files::FILE_NAME_TABLE_LEVEL_DATA);
    if (!fault) fault = AnswerFault(sent, "m_SPEC_MAP", Table::Board, res.m_SPEC_MAP, Files::FILE_NAME_TABLE_MAP_DATA);
    if (fault) {
        engine::Debug::LogWarning("the server's tables are refused (" + *fault + "); the held tables stay");
        return false;
    }
    // The option, level and board loaders each ask for a new MAX_LEVEL. Without the batch, an
    // answer raising the option to 500 along with 500 levels would first be clamped to the old
    // level count, with a warning about a state that lasts only until the next loader. The batch
    // ends on return, when all tables are in.
    const MaxLevelBatch batch(*this);
    // Kept so that LoadTableFromLocalFile can write the coin and option tables to their files;
    // their loaders do not save.
    serverTable = res;
    if (res.m_SPEC_COIN) LoadTableSpecCoin(*res.m_SPEC_COIN);
    if (res.m_SPEC_OPTION) LoadTableSpecOption(*res.m_SPEC_OPTION);
    if (res.m_SPEC_GAME) LoadTableSpecGameLevelData(*res.m_SPEC_GAME);
    if (res.m_SPEC_MAP) LoadTableSpecGameMapData(*res.m_SPEC_MAP);
    return true;
}

void ServerDataTable::LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& rows) {
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_SPEC_COIN)) return;
    m_dicTableCoin.clear();
    // The lookup runs on the list as it fills, so of two rows with the same lid the first stays
    // and the second is dropped.
    for (const auto& row : rows)
        if (!FindCoin(row.lid)) m_dicTableCoin.emplace_back(row.lid, row);
    MarkLoaded(Files::FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& rows) {
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_OPTION)) return;
    m_dicTableOption.clear();
    // This list is derived from the options just cleared; IsEnableLocalPush builds it again at its
    // next call.
    listEnabledLocalPushIndex.reset();
    // try_emplace leaves an existing key alone, so the first row of a repeated option_id wins.
    for (const auto& row : rows) m_dicTableOption.try_emplace(row.option_id, row.option_value);
    MarkLoaded(Files::FILE_NAME_TABLE_OPTION);

    // A table without this key leaves the option of the table before it in force, or the initial
    // 40.
    if (const auto found = m_dicTableOption.find("MAX_LEVEL"); found != m_dicTableOption.end()) {
        // A value that does not read asks for every level held.
        maxLevelOption_ = RecordText::TryParseInt(found->second);
        if (!maxLevelOption_) engine::Debug::LogWarning("option value is not a number : MAX_LEVEL = " + found->second);
    }
    UpdateMaxLevel();
    SetOptionValue("SESSION_TIME_MINUTE", SessionTimeMinute);
    // Option names count from 1 and the array from 0: TUTORIAL_LV_1 fills index 0 and
    // TUTORIAL_LV_8 fills index 7. A key that is absent keeps the level set earlier.
    for (std::size_t n = 0; n < TutorialOpenLevel.size(); ++n)
        SetOptionValue("TUTORIAL_LV_" + std::to_string(n + 1), TutorialOpenLevel[n]);
    SetOptionValue("Interstitial_GameClear_Count", InterstitalGameClearCount);
    dailyBonusTable.SetTableFromOptionTable();
}

void ServerDataTable::LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows) {
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_LEVEL_DATA)) return;
    MapData::ReceiveServerGameData(rows);
    // Level and board rows are saved as soon as they arrive. The load from file goes straight to
    // MapData instead of through this method, so it neither writes the file again nor marks the
    // table as received.
    Files::SaveFile(false, Files::FILE_NAME_TABLE_LEVEL_DATA, engine::json::WriteRecord(rows));
    MarkLoaded(Files::FILE_NAME_TABLE_LEVEL_DATA);
    UpdateMaxLevel();
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
    if (IsEmptyAnswer(rows, Files::FILE_NAME_TABLE_MAP_DATA)) return;
    MapData::ReceiveServerMapData(rows);
    Files::SaveFile(false, Files::FILE_NAME_TABLE_MAP_DATA, engine::json::WriteRecord(rows));
    MarkLoaded(Files::FILE_NAME_TABLE_MAP_DATA);
    UpdateMaxLevel();
}

void ServerDataTable::LoadTableFromLocalFile() {
    const MaxLevelBatch batch(*this);
    // These four answers are taken before anything is loaded, because the coin and option loaders
    // add their own names to listLoadedTable even when the rows come from a file.
    const bool coin = WasLoaded(Files::FILE_NAME_TABLE_SPEC_COIN);
    const bool option = WasLoaded(Files::FILE_NAME_TABLE_OPTION);
    const bool level = WasLoaded(Files::FILE_NAME_TABLE_LEVEL_DATA);
    const bool board = WasLoaded(Files::FILE_NAME_TABLE_MAP_DATA);
    // A table read back from its file does not count as received from the server.
    const std::vector<std::string> received = listLoadedTable;

    if (coin) {
        // serverTable is dropped at the end of this method, so a second call finds the table still
        // marked as received but does not write it again.
        if (serverTable && serverTable->m_SPEC_COIN)
            Files::SaveFile(false, Files::FILE_NAME_TABLE_SPEC_COIN,
                            engine::json::WriteRecord(*serverTable->m_SPEC_COIN));
    } else if (const auto file = ReadRows<PacketDataSpecCoin>(Files::FILE_NAME_TABLE_SPEC_COIN, {}, Table::Coin);
               file.rows) {
        LoadTableSpecCoin(*file.rows);
    }
    if (option) {
        if (serverTable && serverTable->m_SPEC_OPTION)
            Files::SaveFile(false, Files::FILE_NAME_TABLE_OPTION,
                            engine::json::WriteRecord(*serverTable->m_SPEC_OPTION));
    } else if (const auto file = ReadRows<PacketDataOption>(Files::FILE_NAME_TABLE_OPTION, {}, Table::Option);
               file.rows) {
        LoadTableSpecOption(*file.rows);
    }
    // Levels go before boards, since the board file is judged by the levels held; against an older
    // set of levels a good file could be removed as incomplete.
    if (!level) LoadGameLevelDataFromLocalFile();
    if (!board) LoadGameMapDataFromLocalFile();
    // Takes out the names that the file loads above have added, so that the next call reads those
    // tables from file again.
    listLoadedTable = received;
    serverTable.reset();
    isLocalTableLoaded_ = true;
}

bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
    const auto file = ReadRows<PacketGameLevelData>(Files::FILE_NAME_TABLE_LEVEL_DATA, "game", Table::Level);
    if (!file.rows || file.rows->empty()) return false;
    MapData::ReceiveServerGameData(*file.rows);
    UpdateMaxLevel();
    return true;
}

bool ServerDataTable::LoadGameMapDataFromLocalFile() {
    // Boards are checked against the levels held, so those must be in place first.
    if (MapData::dicServerGameData.empty()) LoadGameLevelDataFromLocalFile();
    const auto file =
        ReadRows<PacketGameMapData>(Files::FILE_NAME_TABLE_MAP_DATA, "map", Table::Board, BoardsCoverTheLevels);
    if (!file.rows || file.rows->empty()) return false;
    MapData::ReceiveServerMapData(*file.rows);
    UpdateMaxLevel();
    return true;
}

void ServerDataTable::UpdateMaxLevel() {
    // The last batch to close calls this method again, so a request made while one is open is
    // delayed, not lost.
    if (maxLevelBatch_ > 0) return;
    const int held = MapData::HeldLevelCount();
    // With no level held yet there is nothing to count: the option stands as it reads.
    if (held == 0) {
        // An option that did not read leaves MAX_LEVEL as it was, for there is no level count to
        // use in its place.
        if (maxLevelOption_) MAX_LEVEL = std::clamp(*maxLevelOption_, 1, kHighestMaxLevel);
        return;
    }
    int level = maxLevelOption_.value_or(held);
    std::string clamp;
    // With 300 levels held, an option of 500 becomes 300 and an option of 0 becomes 1. The wanted
    // value is kept for the warning.
    if (level < 1 || level > held) {
        const int wanted = level;
        level = std::clamp(level, 1, held);
        clamp = engine::Format("MAX_LEVEL {0} is outside the levels held, 1 to {1}; {2} is used", wanted, held, level);
    }
    // The player's own level stays open while it is held.
    if (const int stored = engine::PlayerPrefs::GetInt(kStoredLevelKey, 1); stored > level && stored <= held) {
        clamp = engine::Format("MAX_LEVEL {0} is below the player's level {1}; {1} is used",
                               maxLevelOption_.value_or(held), stored);
        level = stored;
    }
    MAX_LEVEL = level;
    // One warning for each clamp, however often the tables are read into the same one.
    if (!clamp.empty() && clamp != lastMaxLevelClamp_) engine::Debug::LogWarning(clamp);
    // Stored even when empty: a load without a clamp clears the memory, and the same clamp is
    // warned of again if it comes back later.
    lastMaxLevelClamp_ = std::move(clamp);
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
    // Only the exact text "1" turns the target on; any other value present, "true" included, turns
    // it off.
    if (found != m_dicTableOption.end()) target = found->second == "1";
}

void ServerDataTable::SetOptionValue(std::string_view key, std::string& target) const {
    const auto found = m_dicTableOption.find(key);
    if (found != m_dicTableOption.end()) target = found->second;
}

int ServerDataTable::GetTutorialIndex(int level) const {
    // Entries that no option has filled hold 0, which a level counted from 1 does not match. When
    // two entries share a level, the lower index is given.
    for (std::size_t i = 0; i < TutorialOpenLevel.size(); ++i)
        if (TutorialOpenLevel[i] == level) return static_cast<int>(i);
    return -1;
}

bool ServerDataTable::IsEnableLocalPush(int index) {
    if (!listEnabledLocalPushIndex) {
        // The list is created before the option is looked up, so a missing option is remembered as
        // an empty list and each index is then off. With "1,3,5", index 3 is on and index 2 is
        // off.
        listEnabledLocalPushIndex.emplace();
        if (const auto found = m_dicTableOption.find("LOCAL_PUSH_ENABLE_INDEX"); found != m_dicTableOption.end())
            for (std::string_view piece : RecordText::Split(found->second, ','))
                listEnabledLocalPushIndex->push_back(RecordText::ParseInt(piece));
    }
    return std::find(listEnabledLocalPushIndex->begin(), listEnabledLocalPushIndex->end(), index) !=
           listEnabledLocalPushIndex->end();
}

BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(int itemIndex) {
    using Type = BoosterType;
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
        // Item codes that stand for no booster end here as well, so a caller must be ready for
        // NONE.
        default:
            return Type::NONE;
    }
}

void ServerDataTable::LoadLangTable(const std::vector<PacketDataLanguageData>& rows) {
    // Unlike the server tables above, an empty list of rows does clear this table. Of rows with
    // the same key the first one wins.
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
    // Trimmed before the escapes are turned into line breaks, so a break written at either end of
    // the text survives.
    const std::string_view value = RecordText::Trim(found->second.lang_value);
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash followed by n, two characters in the table, becomes one line break, and the
        // extra step skips the n. A backslash at the very end has no next character to look at and
        // is copied as it is.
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
    // The order must match listLangConvertFormatType, since value and placeholder are paired by
    // index; a new placeholder needs an entry in both and a larger array. The currency entry is
    // its own placeholder, so [CURRENCY] is still in the returned text.
    const std::array<std::string, 14> values{std::to_string(level), std::to_string(point),   std::to_string(star),
                                             std::to_string(count), std::to_string(episode), std::to_string(stage),
                                             std::string(name),     std::string(user_name),  std::string(item_name),
                                             "[CURRENCY]",          std::string(time),       std::to_string(sale),
                                             std::to_string(coin),  std::to_string(token)};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string& placeholder = listLangConvertFormatType[i];
        // The search goes on behind the value just put in. Starting again at the same place would
        // never end for [CURRENCY], which is replaced by itself.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + values[i].size()))
            text.replace(at, placeholder.size(), values[i]);
    }
    return text;
}

std::string ServerDataTable::GetLangCode(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // These codes are not all ISO 639 ones: German is GE rather than DE, and Spanish is SP rather
    // than ES. Standard codes therefore cannot be put in their place.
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

// The rows are searched one by one because the list keeps the shop's order. The pointer leads into
// that list and is good only until LoadTableSpecCoin fills it again.
const PacketDataSpecCoin* ServerDataTable::FindCoin(int lid) const {
    for (const auto& [key, row] : m_dicTableCoin)
        if (key == lid) return &row;
    return nullptr;
}
