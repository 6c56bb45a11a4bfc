#include "player/LocalDataManager.h"

#include <array>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "player/DataEncryption.h"
#include "player/GameTableJson.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTableFiles{{
    {"coin", LocalDataManager::FILE_NAME_TABLE_SPEC_COIN},
    {"item", LocalDataManager::FILE_NAME_TABLE_SPEC_ITEM},
    {"option", LocalDataManager::FILE_NAME_TABLE_OPTION},
    {"game", LocalDataManager::FILE_NAME_TABLE_LEVEL_DATA},
    {"map", LocalDataManager::FILE_NAME_TABLE_MAP_DATA},
}};

}  // namespace

std::string LocalDataManager::GetFileContents(std::string_view fileName, bool onlyPersistentPath) {
    std::optional<std::string> text;
    if (engine::DataFolder::Exists(fileName)) {
        if (const auto stored = engine::DataFolder::ReadAll(fileName)) text = DataEncryption::DecryptString(*stored);
        if (!text) {
            engine::Debug::LogWarning("local table file removed : " + std::string(fileName));
            engine::DataFolder::Delete(fileName);
        }
    }
    if (text && !text->empty()) return *text;
    if (onlyPersistentPath) return {};

    const auto builtIn = engine::Resources::LoadText("Table/" + RemoveFileNameExtension(fileName));
    if (!builtIn) return {};
    const auto deciphered = DataEncryption::DecryptString(*builtIn);
    if (!deciphered) {
        engine::Debug::LogError("built-in table does not decipher : Table/" + RemoveFileNameExtension(fileName));
        return {};
    }
    return *deciphered;
}

void LocalDataManager::SaveFile(bool /*isResourcesFolder*/, std::string_view fileName, std::string_view jsonData) {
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
    if (!res.m_DATA_VERSION || res.m_DATA_VERSION->empty()) return;
    ResPacketCheckTableVersion stored = res;
    stored.originalJson.clear();
    SaveFile(false, FILE_NAME_TABLE_VERSION, engine::json::WriteRecord(stored));
}

bool LocalDataManager::ExistLocalTableFile(std::string_view tableName) {
    for (const auto& [name, file] : kTableFiles)
        if (name == tableName) return engine::DataFolder::Exists(file);
    return false;
}

std::string LocalDataManager::RemoveFileNameExtension(std::string_view fileName) {
    if (fileName.size() < 5) return {};
    return std::string(fileName.substr(0, fileName.size() - 4));
}
