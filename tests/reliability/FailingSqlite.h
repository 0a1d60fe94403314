#pragma once

namespace support {

/// A failing disk under SQLite: a file system over the default one, installed as the default, whose nth write or
/// sync from now on fails as a full or broken disk would. SQLite's own journal must then keep every database whole.
class FailingSqlite {
public:
    enum class Step { Write, Sync };

    FailingSqlite();
    ~FailingSqlite();
    FailingSqlite(const FailingSqlite&) = delete;
    FailingSqlite& operator=(const FailingSqlite&) = delete;

    /// The `nth` (from 1) step of this kind from now on fails; 0 turns failing off. Either way the counts start again.
    static void failNth(Step step, int nth);
    /// The steps of this kind taken since the last failNth.
    static int taken(Step step);
};

}  // namespace support
