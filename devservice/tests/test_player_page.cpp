// The stand-in for SoundCloud's embeddable player: it shows the track address
// it is given as text, never as markup, and runs no script.
#include "TestService.h"

#include <gtest/gtest.h>

using testing_support::TestService;

TEST(PlayerPage, ShowsTheTrackAddressEscaped)
{
    TestService service(TestService::quietOptions());
    const auto result = service.client().Get(
        "/player/"
        "?url=https%3A%2F%2Fsoundcloud.com%2Fa%3Cscript%3Ealert(1)%3C%2Fscript%3E%22%26x&auto_play=false");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(result->body.find("https://soundcloud.com/a&lt;script&gt;alert(1)&lt;/script&gt;&quot;&amp;x"),
        std::string::npos);
    EXPECT_EQ(result->body.find("<script"), std::string::npos);
    EXPECT_NE(
        result->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
}

TEST(PlayerPage, WithoutAnAddress)
{
    TestService service(TestService::quietOptions());
    const auto result = service.client().Get("/player/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_NE(result->body.find("No track address was given."), std::string::npos);
}
