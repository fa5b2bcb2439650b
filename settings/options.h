#pragma once

#include <QString>

// The user's temperature scale and the one-line options file that keeps it between runs.
// The file is "options.txt" in the program's directory; where that directory cannot be written (an
// installed program), it is "options.txt" in the per-user configuration directory instead.
class Options {
public:
    enum Scale { Celsius = 1, Fahrenheit = 2, Kelvin = 3 };

    // userdir defaults to the per-user configuration directory.
    explicit Options(QString programdir, QString userdir = QString());

    int tempscale() const { return m_tempscale; }
    void settempscale(int scale) { m_tempscale = scale; }

    // Creates the file when it is missing and reads the first item: 1, 2 or 3; anything else gives Celsius.
    void readoptions();
    // Replaces the file's content with the scale and CR LF, atomically. False when it could not be written.
    bool saveoptions();

    // The file that readoptions() settled on (empty before it has run).
    QString filepath() const { return m_filepath; }

private:
    QString choosefile() const;

    QString m_programdir;
    QString m_userdir;
    QString m_filepath;
    int m_tempscale = Celsius;
};

// The first delimited item of an options file's text as a scale: 1, 2 or 3, else Celsius.
int parsescale(const QByteArray &content);
