#include "frame/AndroidNativeUtils.h"

// Off a phone there is no utility class to call: the clipboard and the toast come with the
// desktop's own bridge.
void AndroidNativeUtils::ShowToast(const std::string&) {}

void AndroidNativeUtils::SetTextToClipboard(const std::string&) {}
