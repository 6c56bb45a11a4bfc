/*
 * Builds the record text of a generator's weighted drops, gathering the rows first so that the
 * cell prefix is written only when some row counted.
 */
#include "level/MapDataGeneratorSpecialDrop.h"

#include "level/MapData.h"

std::string MapDataGeneratorSpecialDrop::GetJsonFormat() const {
    std::string rows;
    for (const auto& row : dropBlocks) {
        if (row.prob <= 0) continue;
        if (!rows.empty()) rows += ':';
        rows += MapData::GetChipJsonFormat(row.chipType, row.chipColor) + "-" + std::to_string(row.prob);
    }
    if (rows.empty()) return {};
    return "GS|" + std::to_string(generatorParseX) + std::to_string(generatorParseY) + "=" + rows;
}
