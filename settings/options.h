#pragma once

#include "temperaturescale.h"

#include <QObject>
#include <QString>

// The user's temperature scale and the one-line options file that keeps it between runs.
// The file is "options.txt" in the program's directory while that file can be read and replaced there; otherwise
// (an installed program, a read-only file) the scale is saved in "options.txt" in the per-user configuration
// directory, which starts from the program's file until it exists.
class Options : public QObject {
    Q_OBJECT

public:
    // An installed program's directory belongs to the system: its file is read, never made or written, even by
    // a user who could.
    enum class ProgramFile { ReadAndWrite, ReadOnly };

    // userDir defaults to the per-user configuration directory.
    explicit Options(QString programDir, QString userDir = QString(),
                     ProgramFile programFile = ProgramFile::ReadAndWrite, QObject *parent = nullptr);

    TemperatureScale scale() const { return m_scale; }
    // Emits scaleChanged() when the scale is another than before.
    void setScale(TemperatureScale scale);

    // Creates the program's file when it is missing and reads the first item: 1, 2 or 3; anything else gives
    // Celsius.
    void load();
    // Replaces the file's content with the scale and CR LF, atomically, keeping the file's permissions. False
    // when it could be written nowhere; saveError() then says where and why.
    bool save();

    // The file the scale is saved to (empty before load() has run).
    QString filePath() const { return m_filePath; }
    // Why the last save() failed: one line for each file tried, with its path.
    QString saveError() const { return m_saveError; }

signals:
    // What shows a temperature shows it in the new scale.
    void scaleChanged(TemperatureScale scale);

private:
    QString programFile() const;
    QString userFile() const;
    bool programFileUsable() const;
    bool write(const QString &path);

    QString m_programDir;
    QString m_userDir;
    QString m_filePath;
    QString m_saveError;
    ProgramFile m_programFileUse = ProgramFile::ReadAndWrite;
    TemperatureScale m_scale = TemperatureScale::Celsius;
};

// The first delimited item of an options file's text as a scale: 1 Celsius, 2 Fahrenheit, 3 Kelvin; anything
// else reads as Celsius.
TemperatureScale parseScale(const QByteArray &content);
// The item an options file stores for a scale.
QByteArray scaleItem(TemperatureScale scale);
