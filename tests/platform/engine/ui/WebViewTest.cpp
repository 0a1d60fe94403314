#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "UiStage.h"
#include "base/Clock.h"
#include "scene/Label.h"
#include "text/Language.h"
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
    WebView::setOpener([&](const std::string& url, const std::function<void()>&) {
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
    EXPECT_FALSE(view->showsNoBrowser());
    WebView::setOpener(nullptr);
}

// No browser at all, or an opener that starts and then finds none: the panel says so in the device's language, and
// a failure that comes after the panel has gone touches nothing.
TEST(WebView, SaysWhenNoBrowserCouldBeOpened) {
    struct Case {
        const char* locale;
        const char* text;
    } cases[] = {{"en", "No browser could be opened"}, {"zh", "无法打开浏览器"}, {"ja", "ブラウザを開けませんでした"}};
    for (const Case& c : cases) {
        setLocale(c.locale);
        UiStage stage;
        bool starts = false;
        std::function<void()> giveUp;
        WebView::setOpener([&](const std::string&, std::function<void()> failedLater) {
            giveUp = std::move(failedLater);
            return starts;
        });
        auto* view = WebView::create();
        view->setContentSize({720, 1100});
        stage.scene()->addChild(view);
        view->loadURL("https://example.org/privacy");
        stage.frame();
        const auto hint = [&] {
            for (Node* child : view->getChildren()) {
                if (auto* label = dynamic_cast<Label*>(child); label && label->describedText() != view->getURL())
                    return *label->describedText();
            }
            return std::string();
        };
        const std::string tapHint = hint();

        stage.tap(360, 500);
        EXPECT_TRUE(view->showsNoBrowser()) << c.locale;
        EXPECT_EQ(hint(), c.text);

        // A browser that starts clears the message; one that then gives up brings it back, on the engine thread.
        starts = true;
        stage.tap(360, 500);
        EXPECT_FALSE(view->showsNoBrowser());
        EXPECT_EQ(hint(), tapHint);
        std::thread(giveUp).join();
        EXPECT_FALSE(view->showsNoBrowser());
        stage.frame();
        EXPECT_TRUE(view->showsNoBrowser());
        EXPECT_EQ(hint(), c.text);

        stage.tap(360, 500);
        view->removeFromParent();
        stage.frame();
        std::thread(giveUp).join();
        stage.frame();
    }
    setLocale("en");
    WebView::setOpener(nullptr);
}

// An opener may run the browser itself and end with its status when the browser is closed, minutes later; and a
// tap's answer may come after the next tap. Neither means that no browser could be opened.
TEST(WebView, OnlyAQuickFailureOfTheLatestTapMeansNoBrowser) {
    Clock::setDriven(true);
    UiStage stage;
    std::vector<std::function<void()>> answers;
    WebView::setOpener([&](const std::string&, std::function<void()> failedLater) {
        answers.push_back(std::move(failedLater));
        return true;
    });
    auto* view = WebView::create();
    view->setContentSize({720, 1100});
    stage.scene()->addChild(view);
    view->loadURL("https://example.org/privacy");
    stage.frame();

    struct Case {
        const char* what;
        double after;
        bool noBrowser;
    } cases[] = {{"at once", 0, true},
                 {"within the few seconds", WebView::kQuickFailureSeconds - 0.5, true},
                 {"after the browser was closed", 120, false}};
    for (const Case& c : cases) {
        answers.clear();
        stage.tap(360, 500);
        ASSERT_EQ(answers.size(), 1U);
        EXPECT_FALSE(view->showsNoBrowser()) << c.what;
        Clock::advance(c.after);
        std::thread(answers[0]).join();
        stage.frame();
        EXPECT_EQ(view->showsNoBrowser(), c.noBrowser) << c.what;
    }

    // The first tap's opener fails once the second tap's has started: the panel follows the second alone.
    answers.clear();
    stage.tap(360, 500);
    stage.tap(360, 500);
    ASSERT_EQ(answers.size(), 2U);
    std::thread(answers[0]).join();
    stage.frame();
    EXPECT_FALSE(view->showsNoBrowser());
    std::thread(answers[1]).join();
    stage.frame();
    EXPECT_TRUE(view->showsNoBrowser());

    WebView::setOpener(nullptr);
    Clock::setDriven(false);
}

}  // namespace
}  // namespace engine::ui
