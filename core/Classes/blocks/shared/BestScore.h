#pragma once

// A game's best score as a turn's end sees it: a score that reaches it becomes it and is to be stored again.
class BestScore {
public:
    explicit BestScore(int best = 0) : _best(best) {}
    int value() const { return _best; }
    /// True when `score` reached the best, which it now is.
    bool offer(int score) {
        if (score < _best) return false;
        _best = score;
        return true;
    }

private:
    int _best;
};
