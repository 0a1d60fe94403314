#pragma once

#include "scene/Node.h"

namespace engine {

/// Shows its children only where its stencil node draws (or, inverted, only where it does not). The stencil clips by
/// shape alone, however faint it is; with an alpha threshold below 1, pixels of the stencil at or under the threshold
/// do not count. The stencil is not drawn. It hangs from the clip node (its parent for placement and visibility)
/// without being a child, and its touch listeners are asked after everything the clip node shows.
class ClipNode : public Node {
public:
    static ClipNode* create(Node* stencil = nullptr) { return make<ClipNode>(stencil); }
    bool init() override { return init(nullptr); }
    virtual bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }
    /// A fraction of full alpha: stencil pixels at or under it do not count. 1 and above keep every drawn pixel.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    /// Whether a screen point is shown through the clip (for touches in clipped content).
    bool showsWorldPoint(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Transform& parent) override;
    ClipNode() = default;

protected:
    ~ClipNode() override;

private:
    Handle<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 1;
};

}  // namespace engine
