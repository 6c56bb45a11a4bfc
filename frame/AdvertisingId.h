#pragma once
// The device's advertising id from the phone's advertising services. There are none here:
// every request is answered at once with no id, tracking off and the reason.
#include <functional>
#include <string>

class AdvertisingId {
public:
    // (advertising id, tracking enabled, error text).
    using Callback = std::function<void(const std::string&, bool, const std::string&)>;

    static void RequestAdvertisingId(const Callback& callback) { RequestAndroidAdvertiserId(callback); }
    static void RequestAndroidAdvertiserId(const Callback& callback) {
        if (callback) callback("", false, "not supported");
    }
};
