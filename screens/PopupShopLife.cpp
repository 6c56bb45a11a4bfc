#include "screens/PopupShopLife.h"

void PopupShopLife::SetPopupData(int gid, bool need) {
    levelId = gid;
    needLife = need;
}
