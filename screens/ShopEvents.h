#pragma once
// The analytics every shop sends the same way: the purchase funnel's steps and the events of a
// completed real-money purchase.
#include "engine/io/DateTime.h"
#include "services/AppEventManager.h"

class ShopEvents {
public:
    using PopupKind = AppEventManager::PurchaseTypeOfPopup;
    using Step = AppEventManager::PurchaseReachedStep;

    // The level being played, -1 outside the play scene.
    static int LevelId();
    // Whole seconds since the hub's purchase-funnel mark.
    static int FunnelSeconds();
    // Whole seconds since a popup opened.
    static int SecondsSince(const engine::DateTime& opened);
    static void ButtonClicked(PopupKind kind, int position, float price);
    // A cancelled purchase: its event, and the funnel's step goes back to the button's.
    static void Canceled(PopupKind kind, int position, float price, Step& step);
    // The funnel's conversion event of a popup opened at that time.
    static void Conversion(PopupKind kind, Step step, int before, int position, float price,
                           const engine::DateTime& opened);
    // A popup closed: the conversion event with the coins now, unless its purchase sent it.
    static void Closed(PopupKind kind, Step step, int position, float price, const engine::DateTime& opened);
    // A real-money purchase paid: the coin, purchase, earned, first-purchase (before the payment is
    // counted) and confirmed events, in that order.
    static void Paid(PopupKind kind, int before, int gain, int position, float price, int iid);
};
