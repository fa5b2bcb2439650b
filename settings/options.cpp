#include "options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString filename = QStringLiteral("options.txt");

// The file is never longer than a line; a larger one is read no further than this.
constexpr qint64 readlimit = 4096;

// Opening for appending creates a missing file and leaves an existing one as it is.
bool touch(const QString &path)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::Append);
    file.close();
    return ok;
}

} // namespace

Options::Options(QString programdir, QString userdir)
    : m_programdir(std::move(programdir)), m_userdir(std::move(userdir))
{
    if (m_userdir.isEmpty())
        m_userdir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString Options::choosefile() const
{
    // The file is replaced as a whole when saved, which takes a directory that can be written.
    const QString programfile = QDir(m_programdir).filePath(filename);
    if (QFileInfo(m_programdir).isWritable() && touch(programfile))
        return programfile;
    QDir().mkpath(m_userdir);
    const QString userfile = QDir(m_userdir).filePath(filename);
    touch(userfile);
    return userfile;
}

void Options::readoptions()
{
    m_filepath = choosefile();
    QFile file(m_filepath);
    if (!file.open(QIODevice::ReadOnly))
        return; // the scale stays as it was
    m_tempscale = parsescale(file.read(readlimit));
}

bool Options::saveoptions()
{
    if (m_filepath.isEmpty())
        m_filepath = choosefile();
    const QByteArray line = QByteArray::number(m_tempscale) + "\r\n";
    auto write = [&line](const QString &path) {
        QSaveFile file(path);
        // A short write (a full disk) must not be committed: flush() says whether everything reached the file.
        if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.flush() || !file.commit())
            return false;
        // The replacement keeps the old file's rights; it must stay readable for the next start.
        const QFileDevice::Permissions rights = QFile::permissions(path);
        if (!(rights & QFileDevice::ReadOwner))
            QFile::setPermissions(path, rights | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    };
    if (write(m_filepath))
        return true;
    // The program's directory may have become read-only since start-up: keep the setting per user.
    const QString userfile = QDir(m_userdir).filePath(filename);
    if (m_filepath == userfile || !QDir().mkpath(m_userdir) || !write(userfile))
        return false;
    m_filepath = userfile;
    return true;
}

int parsescale(const QByteArray &content)
{
    // Delimited reading: blanks and line breaks before the item are skipped; it ends at a comma or the line's end.
    qsizetype i = 0;
    while (i < content.size() && (content[i] == ' ' || content[i] == '\t' || content[i] == '\r' || content[i] == '\n'))
        ++i;
    qsizetype end = i;
    while (end < content.size() && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
        ++end;
    const QByteArray item = content.mid(i, end - i).trimmed();
    if (item == "1" || item == "2" || item == "3")
        return item.at(0) - '0';
    return Options::Celsius;
}
