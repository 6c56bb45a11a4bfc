/*
 * Fetches the store page in a routine, cuts the version out of it and compares it with the
 * build's. Initialize starts the routine; a good reply passes through ExtractVersion to
 * VersionReady, which stores the version and has UpdateVersionState compare it. If the store is
 * ahead, the banner callback runs. That callback is shared by all instances and must be installed
 * before the comparison, which skips a missing one.
 */
#include "frame/MarketVersionChecker.h"

#include <charconv>
#include <optional>
#include <regex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/WebRequest.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneControlManager.h"

namespace {
std::function<void()>& BannerOpener() {
    static std::function<void()> open;
    return open;
}

// The three leading numbers of a version, or nothing when it has fewer or one is no number.
std::optional<std::vector<long>> LeadingNumbers(const std::string& version) {
    std::vector<long> numbers;
    std::size_t start = 0;
    while (numbers.size() < 3) {
        const std::size_t dot = version.find('.', start);
        const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        long value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be a number: "3b" leaves a character over and a too large value
        // reports an error, so both reject the version.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        numbers.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (numbers.size() < 3) return std::nullopt;
    return numbers;
}
}  // namespace

void MarketVersionChecker::SetUpdateBannerOpener(std::function<void()> open) {
    BannerOpener() = std::move(open);
}

const std::function<void()>& MarketVersionChecker::UpdateBannerOpener() {
    return BannerOpener();
}

void MarketVersionChecker::Initialize() {
    // In the level editor even the bundle id and build version stay unset.
    if (SceneControlManager::IsCurrentSceneType(SceneType::MapTool)) return;
    appBundleId = BuildInfoSettings::Instance()->PackageName();
    currentVersion = BuildInfoSettings::Instance()->BuildVersion();
    if (GlobalSetting::MARKET_PAGE_URL.empty()) return;
    StartRoutine(CheckRoutine(GlobalSetting::MARKET_PAGE_URL + engine::WebRequest::Escape(appBundleId)));
}

std::string MarketVersionChecker::ExtractVersion(const std::string& page) {
    // The pattern runs only from its fixed start on, not over the whole page.
    const std::size_t at = page.find("Current Version</div>");
    if (at == std::string::npos) return {};
    // The pattern has to match within 4096 characters of the marker; substr stops at the page's
    // end if that comes sooner.
    const std::string window = page.substr(at, 4096);
    std::smatch match;
    if (!std::regex_search(window, match, std::regex(AndroidRegex)) || match.size() < 2) return {};
    std::string version = match[1].str();
    std::erase(version, ' ');
    return version;
}

// The url is taken by value because the routine goes on after its caller's temporary string is
// gone.
engine::Routine MarketVersionChecker::CheckRoutine(std::string url) {
    storeVersion.clear();
    auto request = engine::WebRequest::Get(std::move(url));
    request.SetTimeout(20);
    auto reply = request.Send();
    co_await reply;
    // A failed request, or a page without a version, ends the check quietly and leaves the state
    // as it was.
    if (reply->result() != engine::WebRequestResult::Success) co_return;
    const std::string version = ExtractVersion(reply->text());
    if (version.empty()) co_return;
    engine::Debug::Log("current version : " + currentVersion);
    engine::Debug::Log("version of application on store : " + version);
    VersionReady(version);
}

void MarketVersionChecker::VersionReady(const std::string& version) {
    storeVersion = version;
    storeVersionReady = true;
    UpdateVersionState();
}

void MarketVersionChecker::UpdateVersionState() {
    // Reset first, so every early return below means None, including a build that is newer than
    // the store.
    CurrentVersionState = VersionState::None;
    if (!storeVersionReady) return;
    const auto store = LeadingNumbers(storeVersion);
    const auto build = LeadingNumbers(currentVersion);
    if (!store || !build) return;
    for (std::size_t i = 0; i < 3; ++i) {
        if ((*store)[i] < (*build)[i]) return;
        // Store 2.10.0 against build 2.9.5: the 2s are equal, then 9 is below 10, so the build is
        // old. Compared as text, "10" would sort before "9".
        if ((*build)[i] < (*store)[i]) {
            CurrentVersionState = VersionState::OldVersion;
            if (BannerOpener()) BannerOpener()();
            return;
        }
    }
    // Reached only when all three numbers match; a fourth number plays no part.
    CurrentVersionState = VersionState::EqualMarketVersion;
}
