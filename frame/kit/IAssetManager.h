#pragma once
// The kit's asynchronous loader of built-in resources. An asset type T reads itself from the
// resource's text with `static std::shared_ptr<T> FromResourceText(const std::string&)` (null when
// the text is not a T).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/kit/IService.h"

namespace Pellora {

class IAssetManager : public virtual IService {
public:
    using Progress = std::function<void(float)>;

    // Calls progress (when given) while the load runs and once more at its end, then complete
    // with the asset, or null when there is none of that name or it is not a T.
    template <typename T>
    void LoadAsset(const std::string& name, Progress progress, std::function<void(std::shared_ptr<T>)> complete) {
        LoadResourceText(name, std::move(progress), [complete = std::move(complete)](std::optional<std::string> text) {
            std::shared_ptr<T> asset = text ? T::FromResourceText(*text) : nullptr;
            if (complete) complete(std::move(asset));
        });
    }

protected:
    // The load itself: complete gets the resource's text, or nothing when there is none.
    virtual void LoadResourceText(const std::string& name, Progress progress,
                                  std::function<void(std::optional<std::string>)> complete) = 0;
};

}  // namespace Pellora
