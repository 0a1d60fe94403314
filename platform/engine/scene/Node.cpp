/*
 * Runs a tree of nodes in which a parent holds a reference to each child, and the child points
 * back without holding one. Adding to a running parent enters the child, and detaching exits it
 * before the link is cut; enter, exit and cleanup pass down the tree. A visit multiplies
 * transforms from parent to child and draws in order of z, then arrival. Displayed colour and
 * opacity are worked out on change and pushed down, not computed while drawing. Timers, actions
 * and listeners are kept by the director's services, registered under the node.
 */
#include "scene/Node.h"

#include <algorithm>

#include "actions/Action.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

namespace engine {
namespace {

// Shared by all nodes and only ever increased, so among siblings of equal z the one added or
// reordered last is drawn last.
unsigned long long nextArrival = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (Node* child : _children) {
        // A child that something else still holds outlives this node, so its back pointer must not
        // be left dangling.
        child->_parent = nullptr;
        child->release();
    }
    // Its actions and timers go without being stopped: a subclass's part of this node is already gone.
    auto& director = Director::instance();
    director.actionManager().forget(this);
    director.scheduler().unscheduleAll(this);
    director.scheduler().unscheduleUpdate(this);
    director.eventDispatcher().removeAll(this);
}

void Node::setPosition(Vec2 position) {
    _position = position;
}

void Node::setAnchorPoint(Vec2 anchor) {
    _anchor = anchor;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
}

void Node::setScale(float sx, float sy) {
    _scaleX = sx;
    _scaleY = sy;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
}

void Node::setPlacedByCorner(bool byCorner) {
    _placedByCorner = byCorner;
}

void Node::setLocalZOrder(int z) {
    _localZ = z;
    // A fresh number puts the node on top of its equals, even when z itself stays the same.
    _arrival = ++nextArrival;
    if (_parent) _parent->_childrenUnsorted = true;
}

void Node::setColor(const Color3B& color) {
    _color = color;
    updateDisplayed();
}

void Node::setOpacity(unsigned char opacity) {
    _opacity = opacity;
    updateDisplayed();
}

void Node::setCascadeColor(bool cascade) {
    _cascadeColor = cascade;
    // The flag affects only what children inherit, so this node's own displayed colour needs no
    // update.
    for (Node* child : _children) child->updateDisplayed();
}

void Node::setCascadeOpacity(bool cascade) {
    _cascadeOpacity = cascade;
    for (Node* child : _children) child->updateDisplayed();
}

// Combines the node's own values with the parent's displayed ones, which already include the
// ancestors above; a parent must therefore be updated before its children. Opacity 128 under a
// parent displayed at 128 gives 128 * 128 / 255 = 64.
void Node::updateDisplayed() {
    Color3B tint = _parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::white();
    int fade = _parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255;
    _displayedColor = {static_cast<unsigned char>(_color.r * tint.r / 255),
                       static_cast<unsigned char>(_color.g * tint.g / 255),
                       static_cast<unsigned char>(_color.b * tint.b / 255)};
    _displayedOpacity = static_cast<unsigned char>(_opacity * fade / 255);
    displayedChanged();
    for (Node* child : _children) child->updateDisplayed();
}

// Reads only the visibility flags up to the root: a node beyond the screen's edge or outside the
// running scene can still count as visible.
bool Node::isVisibleOnScreen() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_visible) return false;
    }
    return true;
}

void Node::addChild(Node* child) {
    // A null child gets z 0 here just to reach the error message in the main overload.
    addChild(child, child ? child->_localZ : 0);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->_tag = tag;
    addChild(child, z);
}

void Node::addChild(Node* child, int z, const std::string& name) {
    if (child) child->_name = name;
    addChild(child, z);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        ENGINE_ERROR("addChild: no child");
        return;
    }
    // A second parent would hold the child in two lists while _parent can name only one of them.
    if (child->_parent || child == this) {
        ENGINE_ERROR("addChild: the node already has a parent");
        return;
    }
    child->retain();
    child->_parent = this;
    child->_localZ = z;
    child->_arrival = ++nextArrival;
    _children.push_back(child);
    _childrenUnsorted = true;
    // Needs the parent link set above, and comes before onEnter so that handlers see the inherited
    // colour and opacity.
    child->updateDisplayed();
    if (_running) child->onEnter();
    // Applies when this node has already had its own notice; otherwise the child gets it later,
    // from the parent's pass.
    if (_transitionFinished && child->_parent == this && child->_running) child->onEnterTransitionFinished();
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Whoever asked may be the child itself, inside its own handler: it lives until the handler returns, since the
    // dispatchers hold it.
    Handle<Node> keep(child);
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;  // a clip node's stencil, which goes with setStencil
    // Exit and cleanup run while the child is still linked, so its handlers can reach the parent
    // and the scene.
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    // The exit handlers may have changed the children.
    it = std::find(_children.begin(), _children.end(), child);
    // If a handler has already detached the child, the list's reference went with it, and going on
    // would release it twice.
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

// Looks at the list afresh for each removal, so exit handlers may add or remove children; those
// added meanwhile are removed too.
void Node::removeAllChildren(bool cleanup) {
    while (!_children.empty()) detachChild(_children.back(), cleanup);
}

// Among duplicate tags the first in the list wins, and sorting can change which one that is. No
// match gives null, which removeChild accepts.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::sortChildren() {
    if (!_childrenUnsorted) return;
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        return a->_localZ != b->_localZ ? a->_localZ < b->_localZ : a->_arrival < b->_arrival;
    });
    _childrenUnsorted = false;
}

// Not const because it may sort first. The reference is to the live list, so a caller that adds or
// removes children while walking it needs a copy.
const std::vector<Node*>& Node::getChildren() {
    sortChildren();
    return _children;
}

// Climbs to the root, and gives null when that root is not a scene, as in a detached subtree.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->_parent) node = node->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// The rightmost factor acts first: move the pivot to the origin, scale, rotate, then move into
// place. For a 100 by 50 node with anchor 0.5, scale 2 and position (200, 100), corner (0, 0) goes
// to (-50, -25), (-100, -50) and finally (100, 50). Placed by corner, the pivot lands on (250,
// 125) instead, so at scale 1 the corner would sit exactly at the position.
Transform Node::nodeToParentTransform() const {
    Vec2 pivot{_anchor.x * _contentSize.width, _anchor.y * _contentSize.height};
    Vec2 place = _placedByCorner ? _position + pivot : _position;
    Transform m = Transform::translation(place.x, place.y);
    if (_rotation != 0) m = m * Transform::clockwise(_rotation);
    if (_scaleX != 1 || _scaleY != 1) m = m * Transform::scaling(_scaleX, _scaleY);
    return m * Transform::translation(-pivot.x, -pivot.y);
}

Transform Node::nodeToWorldTransform() const {
    Transform m = nodeToParentTransform();
    // Each ancestor multiplies on the left, so its transform acts after those below it.
    for (const Node* node = _parent; node; node = node->_parent) m = node->nodeToParentTransform() * m;
    return m;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, _contentSize.width, _contentSize.height});
}

Rect Node::getWorldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({0, 0, _contentSize.width, _contentSize.height});
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    // Testing in the node's own space keeps the hit area exact under rotation, where the world
    // bounding box would be larger than the node.
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).contains(local);
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a handler meanwhile is entered by addChild,
    // although the copy below lacks it.
    _running = true;
    // A child may leave during its parent's enter; walk a copy.
    std::vector<Handle<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) child->onEnter();
    }
}

void Node::onEnterTransitionFinished() {
    _transitionFinished = true;
    std::vector<Handle<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        // Skips children that an earlier handler detached, or that have already been told.
        if (child->_parent == this && child->_running && !child->_transitionFinished)
            child->onEnterTransitionFinished();
    }
}

void Node::onExit() {
    // Cleared before the walk, so a child added by an exit handler during it is not entered.
    _running = false;
    _transitionFinished = false;
    std::vector<Handle<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

// Covers the whole subtree, running or not. Detaching with cleanup off skips this, and the
// registrations stay with the node.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    removeAllListeners();
    std::vector<Handle<Node>> children(_children.begin(), _children.end());
    for (Node* child : children) child->cleanup();
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key, int repeat,
                    float delay) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, repeat, delay);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), 0, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::unscheduleAll() {
    Director::instance().scheduler().unscheduleAll(this);
    // The per-frame update is registered apart from the keyed timers, so it needs its own call.
    Director::instance().scheduler().unscheduleUpdate(this);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::instance().actionManager().add(action, this);
    return action;
}

void Node::stopAction(Action* action) {
    Director::instance().actionManager().remove(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeByTag(tag, this);
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAll(this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().findByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().count(this);
}

void Node::addTouchListener(TouchListener* listener) {
    Director::instance().eventDispatcher().add(listener, this);
}

void Node::addTouchListener(MultiTouchListener* listener) {
    Director::instance().eventDispatcher().add(listener, this);
}

void Node::addKeyListener(KeyListener* listener) {
    Director::instance().eventDispatcher().add(listener, this);
}

void Node::removeAllListeners() {
    Director::instance().eventDispatcher().removeAll(this);
}

void Node::visit(Renderer& renderer, const Transform& parent) {
    if (!_visible) return;
    Transform m = parent * nodeToParentTransform();
    sortChildren();
    size_t i = 0;
    // Relies on the sort above: children with negative z are drawn beneath the node, and the last
    // loop carries on from the same index. With z values -1, 0 and 2, the first is drawn, then the
    // node, then the other two.
    for (; i < _children.size() && _children[i]->_localZ < 0; ++i) _children[i]->visit(renderer, m);
    // Only the node's own drawing is widened: its children keep the design's mapping, where taps land.
    const bool widened = _fullScreen && !renderer.isFullFrame();
    if (widened) renderer.setFullFrame(true);
    draw(renderer, m);
    // Runs only if this node switched the mode on, so a full-frame state set further out survives.
    if (widened) renderer.setFullFrame(false);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, m);
}

}  // namespace engine
