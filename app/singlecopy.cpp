#include "singlecopy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

SingleCopyLock::SingleCopyLock(QString path) : m_path(std::move(path)) {}

QString SingleCopyLock::standardPath()
{
    const QString name = QStringLiteral("zuzorov.lock");
    // Without XDG_RUNTIME_DIR, Qt would make a runtime directory in the temporary directory.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(cache).filePath(QStringLiteral("zuzorov/") + name);
}

SingleCopyLock::Outcome SingleCopyLock::acquire()
{
    const QString dir = QFileInfo(m_path).path();
    if (!QDir().mkpath(dir)) {
        m_why = QCoreApplication::translate("SingleCopyLock", "the folder %1 cannot be created").arg(dir);
        return Outcome::Unavailable;
    }
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock is never stale by age: only when it does not name a running copy of this program, which QLockFile
    // checks by the process and program named in the file.
    m_lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_lock->tryLock(0))
            return Outcome::Taken;
        if (m_lock->error() != QLockFile::LockFailedError)
            break;
        if (holderNamed())
            return Outcome::HeldByRunningCopy;
        // Still empty or unreadable: no copy of this program wrote it.
        if (!m_lock->removeStaleLockFile() && QFileInfo::exists(m_path))
            return Outcome::HeldByRunningCopy;
    }
    m_why = m_lock->error() == QLockFile::PermissionError
                ? QCoreApplication::translate("SingleCopyLock", "%1 cannot be written").arg(m_path)
                : QCoreApplication::translate("SingleCopyLock", "%1 cannot be used").arg(m_path);
    return Outcome::Unavailable;
}

bool SingleCopyLock::holderNamed() const
{
    // A copy that is starting makes the file first and writes its name into it a moment later; until then the
    // file is empty and not yet locked, and removing it would let both copies run. So an unreadable file is
    // given a while to be written.
    QDeadlineTimer patience(StartingCopyMs);
    for (;;) {
        qint64 pid = 0;
        QString host;
        QString app;
        if (m_lock->getLockInfo(&pid, &host, &app))
            return true;
        if (patience.hasExpired() || !QFileInfo::exists(m_path))
            return false;
        QThread::msleep(10);
    }
}

void SingleCopyLock::release()
{
    if (m_lock)
        m_lock->unlock();
}
