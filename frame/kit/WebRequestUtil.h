#pragma once
// Whether a web request of the kit succeeded.
#include "engine/io/WebRequest.h"

namespace Pellora {

class WebRequestUtil {
public:
    // Done, with an answer of a status below 400.
    static bool IsWebRequestSuccess(const engine::WebRequestOperation& request) {
        return request.result() == engine::WebRequestResult::Success;
    }
};

}  // namespace Pellora
