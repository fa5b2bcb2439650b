#include "options.h"

#include "wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString filename = QStringLiteral("options.txt");

// The file is never longer than a line; a larger one is read no further than this.
constexpr qint64 readLimit = 4096;

// Opening for appending creates a missing file and leaves an existing one as it is.
void touch(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.close();
}

} // namespace

Options::Options(QString programDir, QString userDir, ProgramFile programFile, QObject *parent)
    : QObject(parent), m_programDir(std::move(programDir)), m_userDir(std::move(userDir)), m_programFileUse(programFile)
{
    if (m_userDir.isEmpty())
        m_userDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString Options::programFile() const { return QDir(m_programDir).filePath(filename); }

QString Options::userFile() const { return QDir(m_userDir).filePath(filename); }

bool Options::programFileUsable() const
{
    // The file is replaced as a whole when saved, which takes a directory that can be written; a file that
    // cannot be both read and written is left as it is.
    if (m_programFileUse == ProgramFile::ReadOnly)
        return false;
    const QFileInfo file(programFile());
    return file.isFile() && file.isReadable() && file.isWritable() && QFileInfo(m_programDir).isWritable();
}

void Options::setScale(TemperatureScale scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit scaleChanged(scale);
}

void Options::load()
{
    if (m_programFileUse == ProgramFile::ReadAndWrite)
        touch(programFile());
    m_filePath = programFileUsable() ? programFile() : userFile();
    // Until the user has a file of their own, the scale comes from the program's file.
    const QString from = QFileInfo::exists(m_filePath) ? m_filePath : programFile();
    QFile file(from);
    if (!file.open(QIODevice::ReadOnly))
        return; // the scale stays as it was
    setScale(parseScale(file.read(readLimit)));
}

bool Options::write(const QString &path)
{
    const QByteArray line = scaleItem(m_scale) + "\r\n";
    if (path == userFile() && !QDir().mkpath(m_userDir)) {
        m_saveError += QCoreApplication::translate("Options", "%1: its folder cannot be created").arg(path) + '\n';
        return false;
    }
    QString why;
    if (writeWholeFile(path, line, &why))
        return true;
    m_saveError += path + QStringLiteral(": ") + why + '\n';
    return false;
}

bool Options::save()
{
    m_saveError.clear();
    if (m_filePath.isEmpty())
        m_filePath = programFileUsable() ? programFile() : userFile();
    if (write(m_filePath))
        return true;
    // The program's directory may have become read-only since start-up: keep the setting per user this time.
    // The program's file stays the one to save to, as it is the one the next start reads if it can.
    if (m_filePath == userFile() || !write(userFile())) {
        m_saveError = m_saveError.trimmed();
        return false;
    }
    m_saveError.clear();
    return true;
}

TemperatureScale parseScale(const QByteArray &content)
{
    // Delimited reading: blanks and line breaks before the item are skipped; it ends at a comma or the line's end.
    qsizetype i = 0;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t' || content[i] == '\r' || content[i] == '\n'))
        ++i;
    qsizetype end = i;
    while (end < content.size() && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
        ++end;
    const QByteArray item = content.mid(i, end - i).trimmed();
    if (item == "2")
        return TemperatureScale::Fahrenheit;
    if (item == "3")
        return TemperatureScale::Kelvin;
    return TemperatureScale::Celsius;
}

QByteArray scaleItem(TemperatureScale scale)
{
    switch (scale) {
    case TemperatureScale::Celsius:
        return "1";
    case TemperatureScale::Fahrenheit:
        return "2";
    case TemperatureScale::Kelvin:
        return "3";
    }
    Q_UNREACHABLE();
}
