#pragma once

#include <string>

namespace engine {

/// Keeps a linked GL program in the writable folder, so that later starts load it instead of compiling: a software
/// GL spends about ten milliseconds readying its shader compiler on the first compile of a process. Needs a current
/// GL context; without the program-binary extension or a writable folder it keeps nothing.
class ProgramCache {
public:
    /// `name` tells the programs of one app apart, each kept in a file of its own; `sources` names what the program is
    /// built from, and a stored program made from other sources or by another driver is not used.
    ProgramCache(const std::string& name, const std::string& sources);

    /// Loads the stored program into `program`; false when there is none that links.
    bool load(unsigned program) const;
    /// Stores the linked `program` for later starts.
    void store(unsigned program) const;

    /// Where it is kept, empty when it keeps nothing.
    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::string _key;
};

}  // namespace engine
