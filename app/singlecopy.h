#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps the program to one running copy per user: a lock file that names the running copy holding it.
class SingleCopyLock {
public:
    enum class Outcome {
        Taken,             // this copy runs alone
        HeldByRunningCopy, // another copy of this program runs
        Unavailable,       // no lock could be taken at all; why() says what stopped it
    };

    explicit SingleCopyLock(QString path);

    Outcome acquire();
    void release();
    QString why() const { return m_why; }

    // The user's own runtime directory, private to them; where there is none, the user's cache directory. Never
    // the shared temporary directory, so that TMPDIR does not decide which copies see each other.
    static QString standardPath();

    // How long an empty lock file may be a copy that is starting before it counts as left behind.
    static constexpr int StartingCopyMs = 500;

private:
    // Whether the lock file names a copy of this program, waiting for a starting copy to write its name.
    bool holderNamed() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_why;
};
