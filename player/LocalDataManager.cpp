/*
 * Reads and writes enciphered tables, preferring the data folder to the built-in copies.
 * GetFileContents tries the local half first and falls back to the built-in one, while SaveFile
 * enciphers what later reads decipher. Version records pass through the same two paths as JSON.
 */
#include "player/LocalDataManager.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "player/DataEncryption.h"
#include "player/GameTableJson.h"

namespace {

// Pairs the server's table names with local files. The version file is not listed, so
// ExistLocalTableFile answers false for it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTableFiles{{
    {"coin", LocalDataManager::FILE_NAME_TABLE_SPEC_COIN},
    {"item", LocalDataManager::FILE_NAME_TABLE_SPEC_ITEM},
    {"option", LocalDataManager::FILE_NAME_TABLE_OPTION},
    {"game", LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA},
    {"map", LocalDataManager::FILE_NAME_TABLE_MAP_DATA},
}};

}  // namespace

std::string LocalDataManager::GetFileContents(std::string_view fileName, bool onlyPersistentPath) {
    // A local file that deciphers to empty text counts as missing here, but is not deleted.
    if (auto text = GetLocalFileContents(fileName); text && !text->empty()) return std::move(*text);
    if (onlyPersistentPath) return {};
    return GetBuiltInFileContents(fileName);
}

std::optional<std::string> LocalDataManager::GetLocalFileContents(std::string_view fileName) {
    using Status = engine::DataFolder::ReadStatus;
    const auto stored = engine::DataFolder::Read(fileName, MAX_TABLE_FILE_BYTES);
    switch (stored.status) {
        case Status::Read:
            break;
        case Status::TooLarge:
            // The shift turns bytes back into megabytes: 16 << 20 is 16777216, shown as 16.
            RemoveLocalFile(fileName, fmt::format("larger than {} MB", MAX_TABLE_FILE_BYTES >> 20));
            return std::nullopt;
        default:
            return std::nullopt;  // missing, refused or unreadable: left as it is (the last two warned)
    }
    auto text = DataEncryption::DecryptString(stored.bytes);
    // The empty optional is still returned, so GetFileContents goes on to the built-in copy in the
    // same call.
    if (!text) RemoveLocalFile(fileName, "it does not decipher");
    return text;
}

std::string LocalDataManager::GetBuiltInFileContents(std::string_view fileName) {
    // "SpecCoin.txt" is looked up as "Table/SpecCoin".
    const auto builtIn = engine::Resources::LoadText("Table/" + RemoveFileNameExtension(fileName));
    if (!builtIn) return {};
    const auto deciphered = DataEncryption::DecryptString(*builtIn);
    if (!deciphered) {
        engine::Debug::LogError("built-in table does not decipher : Table/" + RemoveFileNameExtension(fileName));
        return {};
    }
    return *deciphered;
}

void LocalDataManager::RemoveLocalFile(std::string_view fileName, std::string_view why) {
    if (engine::DataFolder::Delete(fileName))
        engine::Debug::LogWarning(fmt::format("local table file removed : {} ({})", fileName, why));
    else
        engine::Debug::LogWarning(fmt::format("local table file is not used : {} ({})", fileName, why));
}

void LocalDataManager::SaveFile(bool /*isResourcesFolder*/, std::string_view fileName, std::string_view jsonData) {
    // Empty text never replaces a stored table.
    if (jsonData.empty() || fileName.empty()) return;
    if (!engine::DataFolder::WriteAll(fileName, DataEncryption::EncryptString(jsonData)))
        engine::Debug::Log("SaveFile failed : " + std::string(fileName));
}

std::optional<ResPacketCheckTableVersion> LocalDataManager::GetTableVersion() {
    const std::string text = GetFileContents(FILE_NAME_TABLE_VERSION, false);
    if (text.empty()) return std::nullopt;
    return engine::json::ReadRecord<ResPacketCheckTableVersion>(text);
}

void LocalDataManager::SaveTableVersion(const ResPacketCheckTableVersion& res) {
    // An answer without a data version leaves the stored record untouched.
    if (!res.m_DATA_VERSION || res.m_DATA_VERSION->empty()) return;
    // The answer is const, so originalJson is cleared in a copy and the caller's record keeps it.
    ResPacketCheckTableVersion stored = res;
    stored.originalJson.clear();
    SaveFile(false, FILE_NAME_TABLE_VERSION, engine::json::WriteRecord(stored));
}

// Tests presence only: a file reported here may still fail to decipher and be removed when read.
// An unknown name gives false.
bool LocalDataManager::ExistLocalTableFile(std::string_view tableName) {
    for (const auto& [name, file] : kTableFiles)
        if (name == tableName) return engine::DataFolder::Exists(file);
    return false;
}

// Cuts four characters whatever they are, so names need a three-letter extension: "Option.txt"
// gives "Option". The minimum of five leaves at least one character.
std::string LocalDataManager::RemoveFileNameExtension(std::string_view fileName) {
    if (fileName.size() < 5) return {};
    return std::string(fileName.substr(0, fileName.size() - 4));
}
