#pragma once

#include "Descriptor.h"
#include "Errors.h"

#include <vector>

namespace Ox {

/// Gives paths of any length a form that the system's calls take. A path that is too long is reached through folders
/// on its way that are held open, each named by the process's own entry for it. Those held are on the way to the
/// last path reached, a few for a tree of thousands of levels, so each tree that a walk goes through needs its own.
class TPathReach {
public:
    TPathReach() = default;
    Q_DISABLE_COPY_MOVE(TPathReach)

    /// Throws EOSError when a folder on the way is there but cannot be opened. A path that the system takes as it is
    /// lets go of every folder held.
    QString Reach(const QString& path);

private:
    struct THeld {
        QString Folder;
        Posix::TDescriptor Descriptor;
    };

    std::vector<THeld> FHeld;
};

/// The error of a call that was given the forms that `TPathReach` reached, told with the paths that they stand for.
EOSError ErrorInTermsOf(const EOSError& error, std::initializer_list<std::pair<QString, QString>> reachedAndPath);

/// Runs `call` with the form of `path` that the system takes.
template <class TCall>
auto AtAnyLength(TPathReach& paths, const QString& path, const TCall& call) {
    const QString reached = paths.Reach(path);
    try {
        return call(reached);
    } catch (const EOSError& error) {
        throw ErrorInTermsOf(error, {{reached, path}});
    }
}

/// Runs `call` with the forms of a source and a target that the system takes.
template <class TCall>
void AtAnyLength(TPathReach& sources, const QString& source, TPathReach& targets, const QString& target,
                 const TCall& call) {
    const QString reachedSource = sources.Reach(source), reachedTarget = targets.Reach(target);
    try {
        call(reachedSource, reachedTarget);
    } catch (const EOSError& error) {
        throw ErrorInTermsOf(error, {{reachedSource, source}, {reachedTarget, target}});
    }
}

} // namespace Ox
