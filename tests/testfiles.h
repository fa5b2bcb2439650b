#pragma once

#include "temperaturescale.h"

#include <QFile>
#include <QTest>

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
