/*
 * Draws treasures as a row of icons and lights them one at a time. SetData fixes the order by
 * grade, and UpdateTargetCount works out an icon's place from the same three counts, so both must
 * keep that order.
 */
#include "play/InGameUICollectBlockTreasure.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "ui/UiPulse.h"

void InGameUICollectBlockTreasure::SetData(int _g1_count, int _g2_count, int _g3_count) {
    g1Count = _g1_count;
    g2Count = _g2_count;
    g3Count = _g3_count;
    allCollectCount = g1Count + g2Count + g3Count;
    listImageTreasures.clear();
    engine::GameObject* base = ObjBaseTreasure.get();
    if (!base) return;
    // The base object serves as icon 0, so 4 treasures need only 3 copies.
    listImageTreasures.push_back(base->GetComponent<engine::Image>());
    for (int n = 1; n < allCollectCount; ++n) {
        engine::GameObject* copy = engine::TemplateRegistry::Instantiate(PrefabTreasure, base->transform()->parent());
        if (!copy) break;
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->SetName(std::to_string(n));
        listImageTreasures.push_back(copy->GetComponent<engine::Image>());
    }
    for (int i = 0; i < static_cast<int>(listImageTreasures.size()); ++i) {
        // With 1, 2 and 3 treasures of grades 3, 2 and 1, icon 0 is grade 3, icons 1 and 2 grade
        // 2, and icons 3 to 5 grade 1.
        const int grade = i < g3Count ? 3 : i < g3Count + g2Count ? 2 : 1;
        if (engine::Image* image = listImageTreasures[static_cast<std::size_t>(i)].get())
            image->SetSprite(SpriteTreasuresDisableByGrade[static_cast<std::size_t>(grade - 1)]);
    }
}

// Expects the count after a find and lights one icon per call. With g3Count 1 and g2Count 2, grade
// 2 with 1 left gives index 1, and with 0 left index 2.
void InGameUICollectBlockTreasure::UpdateTargetCount(int count, int grade) {
    int index = -1;
    switch (grade) {
        case 1:
            index = g3Count + g2Count + g1Count - count - 1;
            break;
        case 2:
            index = g3Count + g2Count - count - 1;
            break;
        case 3:
            index = g3Count - count - 1;
            break;
        default:
            return;
    }
    if (index < 0 || index >= static_cast<int>(listImageTreasures.size())) return;
    engine::Image* image = listImageTreasures[static_cast<std::size_t>(index)].get();
    if (!image) return;
    image->SetSprite(SpriteTreasuresByGrade[static_cast<std::size_t>(grade - 1)]);
    UiPulse::Pulse(image->transform(), 2, 0.2f, 0.2f);
}
