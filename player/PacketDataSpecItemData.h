#pragma once
// One offer of the in-game item shop; built in code by the item store, no table carries it.

class PacketDataSpecItemData {
public:
    PacketDataSpecItemData() = default;
    PacketDataSpecItemData(int itemId, int normalCount, int normalPrice, int saleRate, int itemMark)
        : iid(itemId), normal_cnt(normalCount), normal_price(normalPrice), mark(itemMark), sale_rate(saleRate) {}

    int iid = 0;
    int normal_cnt = 0;
    int normal_price = 0;
    int mark = 0;
    int sale_rate = 0;
};
