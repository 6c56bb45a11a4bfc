#pragma once
// The result row holding the server text table.
#include <vector>

#include "player/PacketDataBase.h"
#include "player/PacketDataLanguageData.h"

class PacketDataLanguage : public PacketDataBase {
public:
    std::vector<PacketDataLanguageData> mobile_lang;
};
