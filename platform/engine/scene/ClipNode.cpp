#include "scene/ClipNode.h"

#include "base/Log.h"
#include "render/Renderer.h"

namespace engine {

bool ClipNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

ClipNode::~ClipNode() {
    setStencil(nullptr);
}

void ClipNode::setStencil(Node* stencil) {
    if (stencil && stencil->_parent) {
        ENGINE_ERROR("a stencil cannot have a parent");
        return;
    }
    if (_stencil) {
        if (_stencil->isRunning()) _stencil->onExit();
        _stencil->_parent = nullptr;
    }
    _stencil = stencil;
    if (!_stencil) return;
    // Its parent for placement, colour and visibility, and for the touches of its listeners.
    _stencil->_parent = this;
    _stencil->updateDisplayed();
    if (isRunning()) _stencil->onEnter();
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClipNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

bool ClipNode::showsWorldPoint(Vec2 worldPoint) const {
    if (!_stencil) return true;
    Vec2 local = _stencil->convertToNodeSpace(worldPoint);
    const Size& size = _stencil->getContentSize();
    bool inside = Rect(0, 0, size.width, size.height).contains(local);
    return inside != _inverted;
}

void ClipNode::visit(Renderer& renderer, const Transform& parent) {
    if (!isVisible()) return;
    if (!_stencil) {
        Node::visit(renderer, parent);
        return;
    }
    // The stencil keeps the design's mapping, so that a hole lines up with the button it shows; content that draws
    // over the whole frame is cut by it there.
    Transform m = parent * nodeToParentTransform();
    renderer.beginStencil(_alphaThreshold);
    // The stencil marks by shape; its opacity does not matter.
    _stencil->visit(renderer, m);
    renderer.useStencil(_inverted);
    Node::visit(renderer, parent);
    renderer.endStencil();
}

}  // namespace engine
