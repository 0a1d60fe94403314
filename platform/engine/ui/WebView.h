#pragma once

#include <functional>
#include <string>

#include "scene/Label.h"
#include "ui/Layout.h"

namespace engine::ui {

/// Stands in for an embedded browser: a panel that shows the address it was given, with a line saying that a tap
/// opens it in the system browser, or that no browser could be opened. Only http and https addresses are handed on,
/// as one argument to the opener and never through a shell.
class WebView : public Layout {
public:
    /// Opens an address: false when no browser could be started. One that started and then failed calls
    /// `failedLater`, from any thread; the panel takes that for no browser only within `kQuickFailureSeconds` of the
    /// tap, and only for the latest tap. By default `xdg-open` started directly, not waited for.
    using Opener = std::function<bool(const std::string& url, std::function<void()> failedLater)>;
    static constexpr double kQuickFailureSeconds = 5;

    static WebView* create() { return make<WebView>(); }
    bool init() override;

    /// Shows the address; an address that is not http or https is shown but never opened.
    void loadURL(const std::string& url);
    const std::string& getURL() const { return _url; }
    /// Hands the address to the system browser; false when it is not a web address or could not be started. When
    /// no browser opens, the panel says so.
    bool openInBrowser();
    /// The panel says that no browser could be opened.
    bool showsNoBrowser() const { return _noBrowser; }

    static void setOpener(Opener opener);
    static bool isWebAddress(const std::string& url);

    void setContentSize(const Size& size) override;
    std::optional<std::string> describedText() const override { return _url; }

public:
    WebView() = default;

private:
    void arrange();
    void showNoBrowser(bool shown);

    std::string _url;
    Handle<Label> _address;
    Handle<Label> _hint;
    bool _noBrowser = false;
    // Taps so far: a failure that answers an earlier one is stale.
    int _taps = 0;
};

}  // namespace engine::ui
