#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {

class Action;
class Renderer;
class TouchListener;
class MultiTouchListener;
class KeyListener;
class Scene;

/// A thing in the scene tree. Position is where the anchor point sits in the parent's space (design units, y up);
/// the anchor is a fraction of the content size. Rotation is clockwise in degrees. A parent owns its children.
///
/// Children draw in z order; equal z orders draw in the order they were added, and negative ones behind the parent.
/// Colour and opacity reach children only when cascading is switched on. A node that removes itself inside its own
/// handler, action or timer lives until that call returns. Engine thread only.
class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    virtual bool init() { return true; }

    // Placement
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    Vec2 getPosition() const { return _position; }
    void setPositionX(float x) { setPosition({x, _position.y}); }
    void setPositionY(float y) { setPosition({_position.x, y}); }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return _anchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, _scaleY); }
    void setScaleY(float sy) { setScale(_scaleX, sy); }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    /// Layers are placed by their bottom-left corner yet turn and scale about their anchor.
    void setPlacedByCorner(bool byCorner);
    bool isPlacedByCorner() const { return _placedByCorner; }

    // Identity and order
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    /// Moves the node among its siblings; among equal z orders it goes in front, as if it had just been added.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZ; }

    // Look
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    /// The colour it is drawn in: its own, times its parent's when the parent cascades colour.
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setOpacity(unsigned char opacity);
    unsigned char getOpacity() const { return _opacity; }
    unsigned char getDisplayedOpacity() const { return _displayedOpacity; }
    void setCascadeColor(bool cascade);
    void setCascadeOpacity(bool cascade);
    bool isCascadeColor() const { return _cascadeColor; }
    bool isCascadeOpacity() const { return _cascadeOpacity; }
    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    /// Visible, and so are all its ancestors.
    bool isVisibleOnScreen() const;
    /// The node's own drawing (a colour layer's fill, a background sprite) is stretched over the whole frame,
    /// borders included, when the design keeps its aspect. Its children keep the design's mapping unless they ask
    /// for the same, so that what takes taps is drawn where the taps land.
    void setFullScreenDrawing(bool on) { _fullScreen = on; }
    bool isFullScreenDrawing() const { return _fullScreen; }

    // Tree
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void addChild(Node* child, int z, const std::string& name);
    /// Takes the node out of its parent. With `cleanup` its actions, timers and listeners, and its children's, go
    /// too (they do either way once it dies); without, they wait until it is added again.
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// The first direct child with that tag or name; null if none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    /// Children in drawing order.
    const std::vector<Node*>& getChildren();
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    /// The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // Space
    /// From this node's space to its parent's.
    Transform nodeToParentTransform() const;
    /// From this node's space to the design space of the screen.
    Transform nodeToWorldTransform() const;
    Transform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }
    Vec2 convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }
    /// The content box in the parent's space.
    Rect getBoundingBox() const;
    /// The content box on screen, in design units.
    Rect getWorldBoundingBox() const;
    /// Whether a screen point (design units) falls inside the content box.
    bool containsWorldPoint(Vec2 worldPoint) const;

    // Life in a running scene
    virtual void onEnter();
    /// Runs once the scene's entering transition has ended (at once after `onEnter` when it came without one), for
    /// the node and its running children; a child added later hears it right after its own `onEnter`. Banners and
    /// other things that should not show over a fade start here.
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    bool isRunning() const { return _running; }

    // Time
    /// Calls `update(dt)` every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    /// Calls `callback(dt)` every `interval` seconds (0: every frame) while the node is running; `repeat` more times
    /// after the first, or forever when negative. A key already in use is replaced.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key, int repeat = -1,
                  float delay = 0);
    void schedule(std::function<void(float)> callback, const std::string& key) {
        schedule(std::move(callback), 0, key);
    }
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAll();

    // Actions
    /// Starts `action` on this node; it runs while the node is running. Returns the action.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Input: a listener stays with the node and dies with it; it hears nothing while the node is hidden or not running.
    void addTouchListener(TouchListener* listener);
    void addTouchListener(MultiTouchListener* listener);
    void addKeyListener(KeyListener* listener);
    void removeAllListeners();

    // Hooks for widgets, the driver's scene dump and the mouse wheel
    /// The image path that the code asked for, if any.
    virtual std::optional<std::string> describedImage() const { return std::nullopt; }
    /// A label's text, if any.
    virtual std::optional<std::string> describedText() const { return std::nullopt; }
    /// True for widgets and menu items that take taps now.
    virtual bool takesTaps() const { return false; }
    /// The mouse wheel at a screen point (design units); `lines` is positive away from the player. Returns whether
    /// the node took it. The front-most node that takes it ends the search.
    virtual bool takeWheel(Vec2 /*worldPoint*/, float /*lines*/) { return false; }

    // Drawing
    /// Draws the node and its children. `parent` maps the parent's space to the screen.
    virtual void visit(Renderer& renderer, const Transform& parent);
    /// Draws the node alone; `transform` maps its space to the screen.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}

    /// A number that grows with every addChild, for stable ordering of equal z orders.
    unsigned long long arrivalOrder() const { return _arrival; }
    Node();

protected:
    ~Node() override;

    /// Recomputes displayed colour and opacity from the parent's and passes them on where cascading.
    void updateDisplayed();
    virtual void displayedChanged() {}
    void sortChildren();

private:
    // A clip node's stencil hangs from it without being one of its children.
    friend class ClipNode;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void cleanup();

    Vec2 _position;
    Vec2 _anchor;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    bool _placedByCorner = false;

    int _tag = -1;
    std::string _name;
    int _localZ = 0;
    unsigned long long _arrival = 0;

    Color3B _color;
    Color3B _displayedColor;
    unsigned char _opacity = 255;
    unsigned char _displayedOpacity = 255;
    bool _cascadeColor = false;
    bool _cascadeOpacity = false;
    bool _visible = true;
    bool _fullScreen = false;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _childrenUnsorted = false;
    bool _running = false;
    bool _transitionFinished = false;
};

}  // namespace engine
