#include "ui/WebView.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "base/Clock.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "text/Language.h"

extern char** environ;

namespace engine::ui {
namespace {

bool spawnBrowser(const std::string& url, std::function<void()> failedLater) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Reaped on the side, so that no zombie is left and the frame does not wait. The opener ends with a failure
    // when it finds no browser to hand the address to; it may also run the browser itself and end with its status
    // when the browser is closed, which the panel tells apart by the time it took.
    std::thread([pid, failedLater = std::move(failedLater)] {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            ENGINE_LOG("xdg-open ended with status %d", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            if (failedLater) failedLater();
        }
    }).detach();
    return true;
}

WebView::Opener& opener() {
    static WebView::Opener current = spawnBrowser;
    return current;
}

}  // namespace

void WebView::setOpener(Opener open) {
    opener() = open ? std::move(open) : Opener(spawnBrowser);
}

bool WebView::isWebAddress(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        std::string p(prefix);
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    // No spaces or control characters: the address must stay one argument with one meaning.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

namespace {

// The one line this stand-in writes of its own, in the device's language.
const char* openHint() {
    switch (languageCode()) {
        case LanguageCode::SimplifiedChinese:
            return "轻触，在浏览器中打开";
        case LanguageCode::TraditionalChinese:
            return "輕觸，在瀏覽器中開啟";
        case LanguageCode::Japanese:
            return "タップしてブラウザで開く";
        default:
            return "Tap to open in your browser";
    }
}

const char* noBrowserText() {
    switch (languageCode()) {
        case LanguageCode::SimplifiedChinese:
            return "无法打开浏览器";
        case LanguageCode::TraditionalChinese:
            return "無法開啟瀏覽器";
        case LanguageCode::Japanese:
            return "ブラウザを開けませんでした";
        default:
            return "No browser could be opened";
    }
}

// Teal dark enough for 4.5 to 1 on the page's ground.
constexpr Color3B kHintColor{0, 112, 112};
constexpr Color3B kNoBrowserColor{178, 58, 40};

}  // namespace

bool WebView::init() {
    if (!Layout::init()) return false;
    setBackgroundColor({250, 247, 240});
    setTouchEnabled(true);
    _address = Label::create("", 24);
    _address->setColor({40, 40, 48});
    _hint = Label::create(openHint(), 28);
    _hint->setColor(kHintColor);
    Node::addChild(_address.get());
    Node::addChild(_hint.get());
    addClickEventListener([this](Ref*) { openInBrowser(); });
    arrange();
    return true;
}

void WebView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    if (_address) arrange();
}

void WebView::arrange() {
    const Size& size = getContentSize();
    float width = std::max(0.0f, size.width - 60);
    _address->setMaxLineWidth(width);
    _address->setAlignment(TextAlign::Center);
    _address->setPosition(size.width / 2, size.height * 0.66f);
    _hint->setMaxLineWidth(width);
    _hint->setAlignment(TextAlign::Center);
    _hint->setPosition(size.width / 2, size.height * 0.2f);
    _hint->setVisible(isWebAddress(_url));
}

void WebView::loadURL(const std::string& url) {
    _url = url;
    _address->setString(url);
    showNoBrowser(false);
    arrange();
}

bool WebView::openInBrowser() {
    if (!isWebAddress(_url)) return false;
    // A failure that comes later finds the panel on the engine thread, and nothing once it has gone. Only a quick
    // one means no browser: a late one is a browser that ran and was closed. Only the latest tap's answer counts.
    const int tap = ++_taps;
    const double startedAt = Clock::seconds();
    auto failedLater = [token = lifeToken(), this, tap, startedAt] {
        const double took = Clock::seconds() - startedAt;
        if (took > kQuickFailureSeconds) return;
        runOnEngineThread([token, this, tap] {
            if (token.expired() || tap != _taps) return;
            ENGINE_WARN("no browser could be opened: the opener gave up");
            showNoBrowser(true);
        });
    };
    const bool started = opener()(_url, failedLater);
    if (!started) ENGINE_WARN("no browser could be opened: the opener cannot be started");
    showNoBrowser(!started);
    return started;
}

void WebView::showNoBrowser(bool shown) {
    _noBrowser = shown;
    _hint->setString(shown ? noBrowserText() : openHint());
    _hint->setColor(shown ? kNoBrowserColor : kHintColor);
}

}  // namespace engine::ui
