/*
 * Supplies the base wheel with its data through virtual getters. Each popup fills its own tables
 * and packs from the static builders when it is constructed, and the getters hand those members
 * out.
 */
#pragma once
// The season wheel of both events: its slot tables, its packs and the discount ticket that pops
// up with the won discount. Closing it leads to the level clear popup.
#include <vector>

#include "ui/PopupSeasonSpinEventBase.h"

class PopupSeasonSpinEventNormal : public PopupSeasonSpinEventBase {
public:
    engine::Ref<engine::Text> TextDiscountTicket;
    engine::Ref<engine::GameObject> ObjDiscountTicket;

    // Copies owned by this object: changing one affects this popup only, while the static builders
    // keep returning the standard values.
    std::vector<SpinItemData> _spinItemDataFirst = FirstTable();
    std::vector<SpinItemData> _spinItemDataUnder50Coin = Under50Table();
    std::vector<SpinItemData> _spinItemDataOver50Coin = Over50Table();
    SpinDiscountItemData _spinDiscountItemDataFirst = FirstPack();
    std::vector<SpinDiscountItemData> _spinDiscountItemData = PackTiers();

    static std::vector<SpinItemData> FirstTable();
    static std::vector<SpinItemData> Under50Table();
    static std::vector<SpinItemData> Over50Table();
    static SpinDiscountItemData FirstPack();
    static std::vector<SpinDiscountItemData> PackTiers();

    // The getters return references to the members above, so a result must not be kept beyond the
    // popup's life.
    const std::vector<SpinItemData>& spinItemDataFirst() const override { return _spinItemDataFirst; }
    const std::vector<SpinItemData>& spinItemDataUnder50Coin() const override { return _spinItemDataUnder50Coin; }
    const std::vector<SpinItemData>& spinItemDataOver50Coin() const override { return _spinItemDataOver50Coin; }
    const SpinDiscountItemData& spinDiscountItemDataFirst() const override { return _spinDiscountItemDataFirst; }
    const std::vector<SpinDiscountItemData>& spinDiscountItemData() const override { return _spinDiscountItemData; }

    void Start() override;
    void OnEventClose() override;
    // Runs as a coroutine, so the ticket appears when the returned routine is run by its caller.
    engine::Routine waitSpinResultEffect(int discountRate) override;
};
