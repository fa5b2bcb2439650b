#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with content in one step, through QSaveFile: a replaced file keeps its permissions,
// and a write cut short (a full disk) leaves the file as it was; flush() says whether everything reached the
// disk before it is committed. False when the file could not be written whole; why then says why.
bool writeWholeFile(const QString &path, const QByteArray &content, QString *why);
