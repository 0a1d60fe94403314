#include "scene/ClipNode.h"

#include "render/Renderer.h"

namespace engine {

bool ClipNode::init(Node* stencil) {
    _stencil = stencil;
    return true;
}

ClipNode::~ClipNode() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
}

void ClipNode::setStencil(Node* stencil) {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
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
    // The stencil hangs from this node without being its child.
    Transform toStencil = (nodeToWorldTransform() * _stencil->nodeToParentTransform()).inverse();
    Vec2 local = toStencil.apply(worldPoint);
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
    Transform m = parent * nodeToParentTransform();
    renderer.beginStencil(_alphaThreshold);
    // The stencil marks by shape; its opacity does not matter.
    _stencil->visit(renderer, m);
    renderer.useStencil(_inverted);
    Node::visit(renderer, parent);
    renderer.endStencil();
}

}  // namespace engine
