/*
 * Shows web pages, either through the host or in a view inside the scene, and fits the engine's
 * frame to the screen after an orientation change. Both functions rely on the host's Java helper,
 * and the resize falls back on the engine's own values where the helper gives none.
 */
#include "base/Log.h"
#include "glue/HostCalls.h"
#include "glue/PubGlue.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "ui/WebView.h"

void pub_OpenUrl(const std::string& url, bool external, engine::Node* parent) {
    if (external) {
        ns_common::host::callWithTextAndBool(ns_common::host::kGameActHelper, "openUrl", url.c_str(), true);
        return;
    }
    // Without a parent there is nothing to attach the view to, so the request is dropped silently.
    if (!parent) return;
    engine::ui::WebView* view = engine::ui::WebView::create();
    view->setAnchorPoint({0, 0});
    view->setPosition(0, 0);
    view->setContentSize(parent->getContentSize());
    view->loadURL(url);
    parent->addChild(view, 999);
}

void pub_ChangeScreenOrientation() {
    using namespace ns_common;
    host::callVoid(host::kGameActHelper, "changeScreenOrientation", nullptr);
    auto& director = engine::Director::instance();
    engine::Size frame = director.getFrameSize();
    // Width and height fall back separately: if only the width lookup fails on a 1080 by 1920
    // frame, 1080 stays and the host's height is used.
    float width = static_cast<float>(host::callInt(host::kGameActHelper, "getScreenWidth", "getScreenWidth()")
                                         .value_or(static_cast<int>(frame.width)));
    float height = static_cast<float>(host::callInt(host::kGameActHelper, "getScreenHeight", "getScreenHeight()")
                                          .value_or(static_cast<int>(frame.height)));
    director.setFrameSize({width, height});
    ENGINE_LOG("size3 w=%f,h=%f", width, height);
}
