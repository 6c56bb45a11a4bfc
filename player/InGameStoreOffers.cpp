/*
 * Holds the fixed price rows of four boosters and picks among them by kind. Of maps a kind to its
 * list, and PriceOfOne goes through Of, so a shop and a price lookup read the same rows.
 */
#include "player/InGameStoreOffers.h"

namespace {
using Offer = PacketDataSpecItemData;
}

const std::vector<Offer>& InGameStoreOffers::Hammer() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The second numbers run 1, 3, 6, 10; the single-piece row must stay first, because
    // PriceOfOne reads the front row.
    static const std::vector<Offer> offers = {
        {7, 1, 12, 0, 2}, {11, 3, 35, 16, 0}, {12, 6, 70, 27, 1}, {13, 10, 116, 30, 0}};
    return offers;
}

const std::vector<Offer>& InGameStoreOffers::CandyPack() {
    static const std::vector<Offer> offers = {
        {8, 1, 39, 0, 2}, {15, 3, 113, 16, 0}, {16, 6, 220, 27, 0}, {17, 10, 360, 30, 1}};
    return offers;
}

const std::vector<Offer>& InGameStoreOffers::HBomb() {
    static const std::vector<Offer> offers = {
        {25, 1, 19, 0, 0}, {26, 3, 55, 16, 0}, {27, 6, 108, 27, 0}, {28, 10, 176, 30, 0}};
    return offers;
}

const std::vector<Offer>& InGameStoreOffers::VBomb() {
    static const std::vector<Offer> offers = {
        {29, 1, 19, 0, 0}, {30, 3, 55, 16, 0}, {31, 6, 108, 27, 0}, {32, 10, 176, 30, 0}};
    return offers;
}

const std::vector<Offer>& InGameStoreOffers::Of(BoosterType type) {
    // Lets an unsold kind return a reference too; PriceOfOne turns its emptiness into 0.
    static const std::vector<Offer> none;
    switch (type) {
        case BoosterType::Hammer:
            return Hammer();
        case BoosterType::CandyPack:
            return CandyPack();
        case BoosterType::HBomb:
            return HBomb();
        case BoosterType::VBomb:
            return VBomb();
        default:
            return none;
    }
}

int InGameStoreOffers::PriceOfOne(BoosterType type) {
    const auto& offers = Of(type);
    return offers.empty() ? 0 : offers.front().normal_price;
}
