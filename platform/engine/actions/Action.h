#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"

namespace engine {

class Node;

/// Something that changes a node over time. An action runs on one node at a time; run a `clone` on another.
class Action : public Ref {
public:
    /// Called when the action starts on `target`.
    virtual void start(Node* target);
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// Called once when the action ends or is stopped.
    virtual void stop();
    virtual Action* clone() const = 0;
    /// The same motion backwards, where that makes sense; null otherwise.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    Action() = default;

protected:
    Node* _target = nullptr;

private:
    int _tag = -1;
};

/// An action with a length in seconds; `update(t)` gets the progress from 0 to 1.
class TimedAction : public Action {
public:
    float getDuration() const { return _duration; }
    float getElapsed() const { return _elapsed; }

    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _elapsed >= _duration; }
    /// Progress from 0 to 1 (1 for instant actions).
    virtual void update(float t) = 0;

protected:
    bool initDuration(float seconds);

private:
    float _duration = 0;
    float _elapsed = 0;
    bool _first = true;
};

/// Runs the actions of nodes, once a frame. Actions of a node that is not running wait. Engine thread only.
class ActionManager {
public:
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    /// Stops every action of the node.
    void removeAll(Node* target);
    /// Drops them without stopping them (the node is dying).
    void forget(Node* target);
    Action* findByTag(int tag, const Node* target) const;
    size_t count(const Node* target) const;
    /// Steps every action; one that finishes is stopped and dropped. Actions added during the tick start next frame.
    void tick(float dt);

private:
    struct Entry {
        Handle<Action> action;
        Node* target;
        bool removed = false;
    };
    void compact();
    std::vector<std::unique_ptr<Entry>> _entries;
    bool _ticking = false;
};

}  // namespace engine
