/*
 * Passes accepted and refused links to Application::OpenURL and checks both the return value and
 * the log, where an accepted link leaves one line with its full text and a refused one leaves a
 * single warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"

namespace {

// No engine runs, so the opener is headless: an accepted link is only logged.
TEST(OpenUrl, OnlyPrintableHttpsLinksAreHandedOn) {
    struct UrlCase {
        std::string url;
        bool opened;
    };
    const UrlCase cases[] = {{"https://127.0.0.1:8443/store/apps/details?id=com.example.game", true},
                             {"http://127.0.0.1/page", false},
                             {"file:///etc/passwd", false},
                             {"https://", false},
                             {"https://host/a b", false},
                             {"https://host/a\nb", false},
                             {"--help", false}};
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.url);
        engine::LogCapture log;
        EXPECT_EQ(engine::Application::OpenURL(c.url), c.opened);
        EXPECT_EQ(log.Count("OpenURL : " + c.url), c.opened ? 1 : 0);
        EXPECT_EQ(log.Count("OpenURL refused", engine::LogType::Warning), c.opened ? 0 : 1);
    }
}

}  // namespace
