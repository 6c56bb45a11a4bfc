#pragma once
// The cross-promotion client: once per run it asks the maker's cross-promotion service whether
// another game is promoted and, if so, loads up to three pictures (icon, banner, front popup), one
// after another, each from its cached file or else downloaded and cached; then it tells the image
// components waiting for them. A press opens the promoted game's link. The service's address is a
// setting (GlobalSetting::CROSS_PROMOTION_HOST): empty, nothing is asked and nothing is promoted.
//
// The pictures are cached in a folder of their own in the data folder, under the name the service
// gives, but only when that is a plain file name (IsPlainFileName); any other picture is kept in
// memory only. Only https links are opened, and only https addresses (or http on this machine)
// are asked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/MonoSingleton.h"
#include "services/LocalImageFiles.h"
#include "services/QbCPData.h"
#include "services/QbXPMSource.h"

namespace engine {
class Texture;
class WebRequestOperation;
}  // namespace engine

class QbCrossPromotion : public MonoSingleton<QbCrossPromotion> {
public:
    using LocalImageFiles = ::LocalImageFiles;

    // Appended to the service's address.
    static constexpr const char* kInfoPath = "xpm/get_xpm_info";
    // The folder of the cached pictures, inside the data folder.
    static constexpr const char* kCacheFolder = "CrossPromotionImages";
    static constexpr std::size_t kMaxFileNameLength = 128;
    // Seconds a request may take.
    static constexpr int kTimeoutSeconds = 15;

    std::string APP_KEY;
    bool IsEnable = false;
    bool IsCompleted = false;
    QbCPData data;
    std::shared_ptr<engine::Texture> textureBanner, textureIcon, texturePopup;
    // The waiting observers, each with the frame it was added in: it is served from the next one.
    std::vector<std::pair<engine::Ref<engine::Component>, std::int64_t>> listObserver;
    std::vector<QbXPMSource> listEnableSource = {QbXPMSource::Icon, QbXPMSource::Banner, QbXPMSource::Popup};

    void Awake() override;
    // The request goes out before the first frame.
    void Start() override;
    // Serves the waiting observers once the promotion is on and complete; sleeps otherwise.
    void Update() override;

    void LoadData();
    // The observer is a component that implements IQbCrossPromotionObserver; added once.
    void AddObserver(engine::Component* observer);
    // The picture of a source; none (with an error) for a value that is no source.
    std::shared_ptr<engine::Texture> GetTexture(QbXPMSource source) const;
    // Opens the promoted game's link for a press from that source; nothing without a link.
    void OnPressBanner(QbXPMSource source);
    // The link a press from that source opens; empty without a link.
    std::string LinkOf(QbXPMSource source) const;

    // "icon", "banner", "front_popup"; empty for any other value.
    static std::string SourceName(QbXPMSource source);
    // Letters, digits, ".", "_" and "-", at most kMaxFileNameLength, and not "." or "..".
    static bool IsPlainFileName(std::string_view name);
    // The data-folder name of a cached picture.
    static std::string CachePath(std::string_view fileName);

private:
    engine::Routine RequestInfo(std::string url);
    void OnRequestFinishedXPMInfo(const engine::WebRequestOperation& response);
    engine::Routine ImageCachingOrDownload();
    engine::Routine downloadImage(std::string url, std::string fileName, QbXPMSource source);
    // The cached picture of that name, when it is a plain name whose file decodes.
    std::shared_ptr<engine::Texture> LoadCached(const std::string& fileName, QbXPMSource source) const;
    std::shared_ptr<engine::Texture>& TextureOf(QbXPMSource source);
    const std::string& FileNameOf(QbXPMSource source) const;
    void Completed();

    bool requested_ = false;
};
