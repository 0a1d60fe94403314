#include <gtest/gtest.h>

#include "UiStage.h"
#include "ui/WebView.h"

namespace engine::ui {
namespace {

TEST(WebView, OnlyWholeWebAddressesAreHandedOn) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebView::isWebAddress(c.url), c.web) << c.url;
}

TEST(WebView, ShowsItsAddressAndATapOpensIt) {
    UiStage stage;
    std::vector<std::string> opened;
    WebView::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* view = WebView::create();
    view->setContentSize({720, 1100});
    stage.scene()->addChild(view);
    view->loadURL("https://example.org/privacy");
    stage.frame();
    EXPECT_EQ(view->describedText(), "https://example.org/privacy");
    EXPECT_TRUE(view->takesTaps());
    stage.tap(360, 500);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});

    view->loadURL("file:///etc/passwd");
    EXPECT_FALSE(view->openInBrowser());
    stage.tap(360, 500);
    EXPECT_EQ(opened.size(), 1u);
    WebView::setOpener(nullptr);
}

}  // namespace
}  // namespace engine::ui
