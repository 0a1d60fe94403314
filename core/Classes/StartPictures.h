#pragma once

#include <memory>
#include <string>
#include <vector>

/// Decodes the pictures of the home screen on workers while the app launches, and makes their smaller levels, so that
/// the screen's first build finds them in the texture cache rather than decoding them one after another on the engine
/// thread, and its first frame only uploads them.
class StartPictures {
public:
    StartPictures();
    ~StartPictures();
    StartPictures(const StartPictures&) = delete;
    StartPictures& operator=(const StartPictures&) = delete;

    /// Starts decoding `names`, as the screen asks for them, each found along the search paths as they are now.
    void start(const std::vector<std::string>& names);
    /// Waits for the workers and caches each picture under its name, unless the cache holds one already or the name
    /// now finds another file. A picture that is missing or damaged is left to the screen, which reports it. Engine
    /// thread.
    void adopt();

private:
    struct State;
    std::shared_ptr<State> _state;
};
