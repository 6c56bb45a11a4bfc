/*
 * Keeps the player's age in PlayerPrefs and turns it into the content band and child flags. Init
 * reads the stored age once; the lobby's check then goes by the stored year to ask, to put the
 * question off or to remove the popup. An accepted age comes back from the popup through
 * SetChildPrivacy.
 */
#include "frame/PrivacyPolicyAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/PrivacyPolicyPopup.h"

namespace Olmo {

namespace {
int CurrentYear() {
    return engine::Clock::UtcNow().Year();
}
}  // namespace

void PrivacyPolicyAdapter::Init(bool showAgegate) {
    if (IsInit) return;
    isShowAgegate = showAgegate;
    if (const std::optional<int> age = StoredAgeNow()) SetContentsLabel(*age);
    IsInit = true;
}

std::optional<int> PrivacyPolicyAdapter::StoredAgeNow() const {
    const int year = engine::PlayerPrefs::GetInt(AGE_SET_KEY, -1);
    // Both -1 and 0 mean that no age is stored. An age of 11 given in 2020 reads as 14 in 2023: it
    // grows with the UTC year, not on a birthday.
    if (year <= 0) return std::nullopt;
    return GetAge() + (CurrentYear() - year);
}

bool PrivacyPolicyAdapter::IsChildByStoredAge() const {
    const std::optional<int> age = StoredAgeNow();
    return age && *age < COMPARE_CHILD_AGE;
}

void PrivacyPolicyAdapter::CheckSettingAndShowPolicyPopup() {
    if (!policyPopup)
        if (engine::GameObject* object = engine::GameObject::Find("PrivacyPolicyPopup"))
            policyPopup = object->GetComponent<PrivacyPolicyPopup>();
    if (isShowAgegate) {
        const int year = engine::PlayerPrefs::GetInt(AGE_SET_KEY, -1);
        if (year == 0 && policyPopup) {
            IsShowPopup = true;
            policyPopup->Init();
            policyPopup->ShowPopup();
            return;
        }
        if (year == -1) {
            // Clearing the switch keeps later checks of this run from asking because of the 0
            // stored next.
            isShowAgegate = false;
            engine::PlayerPrefs::SetInt(AGE_SET_KEY, 0);
            engine::PlayerPrefs::Save();
        }
    }
    DestroyPopup();
}

void PrivacyPolicyAdapter::SetChildPrivacy(int age) {
    engine::PlayerPrefs::SetInt(AGE_SET_KEY, CurrentYear());
    engine::PlayerPrefs::SetInt(FIRST_SET_AGE_KEY, age);
    SetContentsLabel(age);
}

// 18 and up is MA, 12 to 17 T, 7 to 11 PG and below 7 G, so a player of 12 is in T and still a
// child. The child flag is assigned either way.
void PrivacyPolicyAdapter::SetContentsLabel(int age) {
    if (age >= COMPARE_MA)
        IsPrivacyMA = true;
    else if (age >= COMPARE_T)
        IsPrivacyT = true;
    else if (age < COMPARE_PG)
        IsPrivacyG = true;
    else
        IsPrivacyPG = true;
    IsChildPrivacy = age < COMPARE_CHILD_AGE;
}

int PrivacyPolicyAdapter::GetAge() const {
    return engine::PlayerPrefs::GetInt(FIRST_SET_AGE_KEY, 16);
}

void PrivacyPolicyAdapter::DestroyPopup() {
    // The search by name covers a popup object to which no reference was taken.
    if (PrivacyPolicyPopup* popup = policyPopup.get())
        engine::Object::Destroy(popup->gameObject());
    else if (engine::GameObject* object = engine::GameObject::Find("PrivacyPolicyPopup"))
        engine::Object::Destroy(object);
    policyPopup = nullptr;
}

}  // namespace Olmo
