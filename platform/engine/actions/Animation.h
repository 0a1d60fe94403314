#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/SpriteFrame.h"

namespace engine {

/// Frames shown one after another, `delay` seconds each. It holds its frames (and so their textures) alive.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delay, int loops = 1) {
        return make<Animation>(frames, delay, loops);
    }
    bool init(const std::vector<SpriteFrame*>& frames, float delay, int loops);

    /// Adds the whole image at `path` as a frame; false (and nothing added) when it cannot be loaded.
    bool addFrameWithFile(const std::string& path);
    void addFrame(SpriteFrame* frame);
    const std::vector<Handle<SpriteFrame>>& getFrames() const { return _frames; }
    float getDelay() const { return _delay; }
    void setDelay(float delay) { _delay = delay; }
    int getLoops() const { return _loops; }
    void setLoops(int loops) { _loops = loops; }
    /// Puts back the frame the sprite showed before the animation began, when it ends.
    void setRestoreOriginalFrame(bool restore) { _restore = restore; }
    bool getRestoreOriginalFrame() const { return _restore; }
    float getDuration() const { return _delay * float(_frames.size()) * float(_loops > 0 ? _loops : 1); }
    Animation() = default;

private:
    std::vector<Handle<SpriteFrame>> _frames;
    float _delay = 0.1f;
    int _loops = 1;
    bool _restore = false;
};

}  // namespace engine
