#pragma once
// The local copies of the server tables: enciphered text files in the persistent data folder,
// with the enciphered copies built into the game ("Table/" + the file name without extension)
// standing in for a file that is missing or does not decipher.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/ResPacketCheckTableVersion.h"

class LocalDataManager {
public:
    static constexpr std::string_view FILE_NAME_TABLE_VERSION = "TableVersion.txt";
    static constexpr std::string_view FILE_NAME_TABLE_SPEC_COIN = "SpecCoin.txt";
    static constexpr std::string_view FILE_NAME_TABLE_SPEC_ITEM = "SpecItem.txt";
    static constexpr std::string_view FILE_NAME_TABLE_OPTION = "Option.txt";
    static constexpr std::string_view FILE_NAME_TABLE_LEVEL_DATA = "LevelData.txt";
    static constexpr std::string_view FILE_NAME_TABLE_MAP_DATA = "MapData.txt";

    // A stored table file larger than this is not read, but removed like one that does not decipher.
    static constexpr std::uintmax_t MAX_TABLE_FILE_BYTES = 16u << 20;

    // The deciphered text of the local file, else (unless onlyPersistentPath) of the built-in copy;
    // "" when neither reads. A local file that does not decipher, or is larger than
    // MAX_TABLE_FILE_BYTES, is deleted, so the table counts as missing and is fetched again; one
    // that cannot be read (permissions) is left in place.
    static std::string GetFileContents(std::string_view fileName, bool onlyPersistentPath);
    // The two halves of GetFileContents: the deciphered local file (nullopt when there is none, or
    // it was removed or cannot be read), and the deciphered built-in copy ("" when there is none).
    static std::optional<std::string> GetLocalFileContents(std::string_view fileName);
    static std::string GetBuiltInFileContents(std::string_view fileName);
    // Deletes a local file whose contents are unusable, with the warning "local table file removed"
    // naming it and why; the table then counts as missing and is fetched again.
    static void RemoveLocalFile(std::string_view fileName, std::string_view why);
    // Enciphers the text into the file, replacing it whole (a crash leaves the old or the new table).
    // isResourcesFolder is kept for the callers' sake: every table is stored in the data folder.
    static void SaveFile(bool isResourcesFolder, std::string_view fileName, std::string_view jsonData);

    static std::optional<ResPacketCheckTableVersion> GetTableVersion();
    static void SaveTableVersion(const ResPacketCheckTableVersion& res);

    // For the server table names "coin", "item", "option", "game" and "map".
    static bool ExistLocalTableFile(std::string_view tableName);
    // "" for names shorter than 5 characters, else the name without its last 4.
    static std::string RemoveFileNameExtension(std::string_view fileName);
};
