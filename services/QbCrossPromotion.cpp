/*
 * Asks once which game to promote and gathers its pictures. LoadData starts the request, the reply
 * fills data and IsEnable, and ImageCachingOrDownload fills the textures from disk or network.
 * Each outcome, failure included, ends in Completed, which sets IsCompleted and wakes Update to
 * serve listObserver. A picture that fails leaves its texture null without stopping the others.
 * Awake must set APP_KEY before Start runs, as the request's form carries it.
 */
#include "services/QbCrossPromotion.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/PrintableText.h"
#include "engine/io/WebRequest.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"
#include "frame/GlobalSetting.h"
#include "services/IQbCrossPromotionObserver.h"

namespace {
using nlohmann::json;

constexpr const char* kTag = "QbCrossPromotion / ";
// The most of a reply the log shows.
constexpr std::size_t kMaxLoggedReply = 2000;

void Info(const std::string& line) {
    engine::Debug::Log(kTag + line);
}
void Warn(const std::string& line) {
    engine::Debug::LogWarning(kTag + line);
}

// An address the client may ask: https, or http on this machine.
bool MayAsk(const std::string& url) {
    return GlobalSetting::IsAllowedServerAddress(url);
}

// Reads a member of the reply into the field when it has the field's type; false when it is there
// with another type. An absent or null member keeps the default.
bool ReadInt(const json& object, const char* key, int& into) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    // A fraction such as 1.0 or the text "1" fails here, and the failure makes ReadReply drop the
    // whole reply.
    if (!found->is_number_integer()) return false;
    into = found->get<int>();
    return true;
}
bool ReadText(const json& object, const char* key, std::string& into) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_string()) return false;
    into = found->get<std::string>();
    return true;
}
// True with a null pointer means the member is absent, which is allowed. A pointer that is set
// points into the parsed document and is valid only while that document lives.
bool ReadObject(const json& object, const char* key, const json*& into) {
    into = nullptr;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return true;
    if (!found->is_object()) return false;
    into = &*found;
    return true;
}

// The reply as a record; nothing when it is not a JSON object or a member has another type.
std::optional<QbCPData> ReadReply(const std::string& text) {
    const auto parsed = engine::json::TryParse(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    QbCPData reply;
    const json* version = nullptr;
    const json* images = nullptr;
    // The chain stops at the first member of the wrong type, so reply may be half filled by then,
    // and the check on good at the end drops it whole. For example {"show_on":1,"data_version":5}
    // gives nothing, although show_on was read, because 5 is not an object.
    bool good = ReadInt(*parsed, "show_on", reply.show_on) && ReadText(*parsed, "xpm_url", reply.xpm_url) &&
                ReadObject(*parsed, "data_version", version) && ReadObject(*parsed, "xpm_image_info", images);
    if (good && version) good = ReadInt(*version, "table_version", reply.data_version.table_version);
    if (good && images)
        good = ReadInt(*images, "app_id", reply.xpm_image_info.app_id) &&
               ReadText(*images, "url", reply.xpm_image_info.url) &&
               ReadText(*images, "icon_name", reply.xpm_image_info.icon_name) &&
               ReadText(*images, "front_popup_name", reply.xpm_image_info.front_popup_name) &&
               ReadText(*images, "banner_name", reply.xpm_image_info.banner_name);
    if (!good) return std::nullopt;
    return reply;
}

}  // namespace

void QbCrossPromotion::Awake() {
    MonoSingleton::Awake();
    APP_KEY = GlobalSetting::CROSS_PROMOTION_ID;
}

void QbCrossPromotion::Start() {
    LoadData();
}

void QbCrossPromotion::LoadData() {
    if (requested_) return;
    // Set before any work and not cleared here, so a later call does nothing, even after a failed
    // request.
    requested_ = true;
    if (GlobalSetting::CROSS_PROMOTION_HOST.empty()) {
        Completed();
        return;
    }
    // The two parts are joined as they stand and kInfoPath has no leading slash, so the host
    // setting must end in one.
    StartRoutine(RequestInfo(GlobalSetting::CROSS_PROMOTION_HOST + kInfoPath));
}

// The address is taken by value so that the coroutine's frame owns it: the temporary LoadData
// builds is gone by the time the request is answered.
engine::Routine QbCrossPromotion::RequestInfo(std::string url) {
    if (!MayAsk(url)) {
        Warn("the service's address is neither https nor on this machine; nothing is asked");
        Completed();
        co_return;
    }
    // With no stored CountryCode the field is still sent, as empty text.
    const engine::WebRequest::Fields fields = {
        {"app_key", APP_KEY},
        {"device", "aos"},
        {"country_code", engine::PlayerPrefs::GetString("CountryCode", "")},
    };
    auto request = engine::WebRequest::Post(std::move(url), fields);
    request.SetTimeout(kTimeoutSeconds);
    auto response = request.Send();
    co_await response;
    OnRequestFinishedXPMInfo(*response);
}

void QbCrossPromotion::OnRequestFinishedXPMInfo(const engine::WebRequestOperation& response) {
    if (response.result() == engine::WebRequestResult::Success) {
        Info("info : " + engine::PrintableText(std::string_view(response.text()).substr(0, kMaxLoggedReply)));
        if (const auto reply = ReadReply(response.text())) {
            data = *reply;
            // Only exactly 1 turns the promotion on. With 0 or 2 the reply is kept in data, but no
            // picture is loaded.
            IsEnable = data.show_on == 1;
            if (IsEnable) {
                StartRoutine(ImageCachingOrDownload());
                // ImageCachingOrDownload calls Completed itself when it is done. Falling through
                // instead would let Update serve observers before their textures are set.
                return;
            }
        } else {
            Warn("the reply is not a cross-promotion record; nothing is promoted");
        }
    }
    // Reached with IsEnable still false after a failed request or an unreadable reply, so Update
    // goes back to sleep and the observers are not called.
    Completed();
}

std::shared_ptr<engine::Texture> QbCrossPromotion::LoadCached(const std::string& fileName, QbXPMSource source) const {
    if (fileName.empty() || !IsPlainFileName(fileName)) return nullptr;
    const auto file = engine::DataFolder::Read(CachePath(fileName), engine::WebRequest::kMaxAnswerBytes);
    // An unreadable file, or one that no longer decodes, counts as a miss: the caller then
    // downloads the picture again and writes it under the same name.
    if (file.status != engine::DataFolder::ReadStatus::Read) return nullptr;
    auto texture = engine::ImageDecoder::Decode(file.bytes);
    if (!texture) return nullptr;
    // Point filtering takes the nearest texel without blending. downloadImage sets the same mode,
    // so a picture looks alike whether it was cached or just fetched.
    texture->SetFilterMode(engine::FilterMode::Point);
    Info(SourceName(source) + " image completed from local file");
    return texture;
}

engine::Routine QbCrossPromotion::ImageCachingOrDownload() {
    std::vector<QbXPMSource> toDownload;
    for (const QbXPMSource source : listEnableSource) {
        // A source the reply names no picture for has nothing to load.
        if (FileNameOf(source).empty()) continue;
        std::shared_ptr<engine::Texture> cached = LoadCached(FileNameOf(source), source);
        if (cached)
            TextureOf(source) = std::move(cached);
        else
            toDownload.push_back(source);
    }
    // One download is awaited before the next starts. Each loads the LocalImageFiles list at its
    // beginning and saves it at its end, so overlapping downloads could save over each other's
    // entries.
    for (const QbXPMSource source : toDownload)
        co_await downloadImage(data.xpm_image_info.url, FileNameOf(source), source);
    Completed();
}

engine::Routine QbCrossPromotion::downloadImage(std::string url, std::string fileName, QbXPMSource source) {
    LocalImageFiles files = LocalImageFiles::Load();
    // The service's url is a plain prefix: no slash is put between it and the name.
    const std::string address = url + fileName;
    if (!MayAsk(address)) {
        Warn(SourceName(source) + " error : the picture's address is neither https nor on this machine");
        co_return;
    }
    auto request = engine::WebRequest::Get(address);
    request.SetTimeout(kTimeoutSeconds);
    auto response = request.Send();
    co_await response;
    if (response->result() != engine::WebRequestResult::Success) {
        Warn(SourceName(source) + " error : " + response->error());
        co_return;
    }
    std::string why;
    std::shared_ptr<engine::Texture> texture = engine::ImageDecoder::Decode(response->text(), &why);
    if (!texture) {
        Warn(SourceName(source) + " error : " + why);
        co_return;
    }
    texture->SetFilterMode(engine::FilterMode::Point);
    // Stored before anything touches the disk, so the picture can still be shown when its name is
    // refused or the write fails.
    TextureOf(source) = texture;
    if (!IsPlainFileName(fileName)) {
        Warn(SourceName(source) + " image kept in memory only: its name is not a plain file name");
        co_return;
    }
    // The bytes are written as received, not the decoded texture, so LoadCached can decode them
    // the same way. The list is updated only after the write succeeds, so a failed write adds no
    // entry.
    if (!engine::DataFolder::WriteAll(CachePath(fileName), response->text())) {
        engine::Debug::LogWarning(std::string(kTag) + "the picture could not be written; it stays in memory");
        co_return;
    }
    // The callback removes the file of an entry pushed out of the list. The name is checked again
    // so that the deletion stays inside the cache folder.
    files.AddList(source, fileName, [](const std::string& evicted) {
        if (IsPlainFileName(evicted)) engine::DataFolder::Delete(CachePath(evicted));
    });
    files.Save();
    Info(SourceName(source) + " completed download file : " + fileName);
    Info("localImageFilesJson : " + engine::PrintableText(files.ToJson()));
}

void QbCrossPromotion::Completed() {
    // The flag must be up before the wake, or Update would find the work unfinished and sleep
    // again.
    IsCompleted = true;
    WakeUpdates();
}

void QbCrossPromotion::Update() {
    if (!IsEnable || !IsCompleted || listObserver.empty()) {
        SleepUpdates();
        return;
    }
    const std::int64_t frame = engine::Time::frameCount();
    // Due observers are moved out of the list first and called afterwards. SetImage runs outside
    // code that may call AddObserver, which must not change listObserver while it is being walked.
    std::vector<engine::Ref<engine::Component>> due;
    std::erase_if(listObserver, [&](const auto& waiting) {
        // An observer added in frame 10 stays in frame 10, since 10 >= 10, and is served in frame
        // 11 at the earliest.
        if (waiting.second >= frame) return false;
        due.push_back(waiting.first);
        return true;
    });
    for (const engine::Ref<engine::Component>& observer : due)
        if (auto* image = dynamic_cast<IQbCrossPromotionObserver*>(observer.get())) image->SetImage();
}

void QbCrossPromotion::AddObserver(engine::Component* observer) {
    if (!observer || !dynamic_cast<IQbCrossPromotionObserver*>(observer)) return;
    const bool listed = std::any_of(listObserver.begin(), listObserver.end(),
                                    [observer](const auto& waiting) { return waiting.first.get() == observer; });
    // An observer still waiting keeps its first frame number. One already served has left the list
    // and can be added again.
    if (!listed) listObserver.emplace_back(observer, engine::Time::frameCount());
    WakeUpdates();
}

// The result is also null for a valid source whose picture was not named, failed to load or is not
// loaded yet.
std::shared_ptr<engine::Texture> QbCrossPromotion::GetTexture(QbXPMSource source) const {
    switch (source) {
        case QbXPMSource::Icon:
            return textureIcon;
        case QbXPMSource::Banner:
            return textureBanner;
        case QbXPMSource::Popup:
            return texturePopup;
    }
    engine::Debug::LogError(std::string(kTag) + "GetTexture: " + std::to_string(static_cast<int>(source)) +
                            " is no picture source");
    return nullptr;
}

// Returns the member itself so that callers can assign to it. Unlike GetTexture, it treats any
// value other than Icon and Popup as the banner, without an error; FileNameOf does the same, so
// the two stay paired.
std::shared_ptr<engine::Texture>& QbCrossPromotion::TextureOf(QbXPMSource source) {
    switch (source) {
        case QbXPMSource::Icon:
            return textureIcon;
        case QbXPMSource::Popup:
            return texturePopup;
        default:
            return textureBanner;
    }
}

const std::string& QbCrossPromotion::FileNameOf(QbXPMSource source) const {
    switch (source) {
        case QbXPMSource::Icon:
            return data.xpm_image_info.icon_name;
        case QbXPMSource::Popup:
            return data.xpm_image_info.front_popup_name;
        default:
            return data.xpm_image_info.banner_name;
    }
}

std::string QbCrossPromotion::LinkOf(QbXPMSource source) const {
    if (data.xpm_url.empty()) return {};
    const std::string name = SourceName(source);
    // The parameters start with "&", so xpm_url must already contain a query. For the icon and the
    // key K the added part is "&psid=K&psn=K&pssid=icon&pssn=icon".
    return data.xpm_url + "&psid=" + APP_KEY + "&psn=" + APP_KEY + "&pssid=" + name + "&pssn=" + name;
}

void QbCrossPromotion::OnPressBanner(QbXPMSource source) {
    const std::string link = LinkOf(source);
    if (link.empty()) return;
    engine::Application::OpenURL(link);
}

// These words go into the link's parameters as well as the log, so changing one changes what the
// promoted link reports.
std::string QbCrossPromotion::SourceName(QbXPMSource source) {
    switch (source) {
        case QbXPMSource::Icon:
            return "icon";
        case QbXPMSource::Banner:
            return "banner";
        case QbXPMSource::Popup:
            return "front_popup";
    }
    return {};
}

// Without a slash in the permitted set a name cannot reach another folder: "icon_1.png" passes,
// while "a/b.png" and "a b.png" fail. A name of 128 characters passes, one of 129 does not.
bool QbCrossPromotion::IsPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameLength || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// Makes no check of its own, so callers must pass the name through IsPlainFileName first.
std::string QbCrossPromotion::CachePath(std::string_view fileName) {
    return std::string(kCacheFolder) + "/" + std::string(fileName);
}
