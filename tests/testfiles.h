#pragma once

#include "temperaturescale.h"

#include <QFile>
#include <QTest>
#include <sys/prctl.h>

// Reading and writing whole files in tests.

inline QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Temperature scales in test data and in failure messages.
Q_DECLARE_METATYPE(TemperatureScale)

inline char *toString(TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Celsius:
        return qstrdup("Celsius");
    case TemperatureScale::Fahrenheit:
        return qstrdup("Fahrenheit");
    case TemperatureScale::Kelvin:
        return qstrdup("Kelvin");
    }
    return qstrdup("?");
}

// A process that changes its user or its file-system user stops being dumpable (as the kernel's fs.suid_dumpable
// says), and LeakSanitizer, which looks into the process through ptrace as it ends, is then refused: a test run as
// root would fail in the sanitized build where it passes for an ordinary user. A test process holds no secret, so
// it makes itself dumpable again after such a change.
inline bool makeDumpableAgain() { return prctl(PR_SET_DUMPABLE, 1) == 0 && prctl(PR_GET_DUMPABLE) == 1; }
