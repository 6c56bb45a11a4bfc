#pragma once
// One row of the coin shop table.

class PacketDataSpecCoin {
public:
    int coin = 0;  // coins granted
    int lid = 0;   // row id and key
    int mark = 0;
    float price = 0;  // US dollars
    float rate = 0;   // bonus percentage shown
    int view = 0;     // 0 hides the row
    int secret_sale_add = 0;
    int coin_shop_add = 0;
};
