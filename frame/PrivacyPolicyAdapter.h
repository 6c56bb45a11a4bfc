#pragma once
// The age gate. When the game server switches it on, the player is asked once for their age (at
// the first lobby visit of the run after the gate was first met, and until an age is accepted);
// the age is stored with the year it was given, so that it grows with the years. From the age come
// a content band (MA, T, PG, G) and the child flag, which silences the analytics.
#include <optional>

#include "engine/core/Object.h"
#include "frame/Singleton.h"

namespace Olmo {

class PrivacyPolicyPopup;

class PrivacyPolicyAdapter : public Singleton<PrivacyPolicyAdapter> {
public:
    static constexpr int COMPARE_MA = 18;
    static constexpr int COMPARE_T = 12;
    static constexpr int COMPARE_PG = 7;
    static constexpr int COMPARE_G = 3;
    static constexpr int COMPARE_CHILD_AGE = 13;
    // The year the age was given: -1 never asked, 0 the question is pending.
    static constexpr const char* AGE_SET_KEY = "olmo_ageSettingYear";
    static constexpr const char* FIRST_SET_AGE_KEY = "olmo_firstSettingAge";

    bool IsChildPrivacy = false;
    bool IsPrivacyMA = false;
    bool IsPrivacyT = false;
    bool IsPrivacyPG = false;
    bool IsPrivacyG = false;
    bool IsShowPopup = false;
    bool IsInit = false;
    bool isShowAgegate = false;
    engine::Ref<PrivacyPolicyPopup> policyPopup;

    // Once, with the game server's switch: the flags from a stored age, grown by the years since.
    void Init(bool isShowAgegate);
    // The lobby's check: shows the question when it is pending, marks it pending when the gate is
    // met for the first time, and otherwise removes the popup.
    void CheckSettingAndShowPolicyPopup();
    // Accepted: stores the year and the age, then sets the flags.
    void SetChildPrivacy(int age);
    // The flags of an age (they are only ever set, never cleared).
    void SetContentsLabel(int age);
    // The stored age, 16 when none is stored.
    int GetAge() const;
    // Whether an age is stored that makes the player a child now; readable before Init, for
    // what runs at start ahead of the game server's answer.
    bool IsChildByStoredAge() const;
    void DestroyPopup();

private:
    // The stored age grown by the years since it was given; none when no age was given.
    std::optional<int> StoredAgeNow() const;
};

}  // namespace Olmo
