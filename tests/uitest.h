#pragma once

#include "catalogue.h"
#include "chartwindow.h"
#include "colourbutton.h"
#include "module1.h"
#include "options.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A chart window on real data, with its options file in a fresh temporary program directory.
struct ChartFixture {
    explicit ChartFixture(const QByteArray &optionsfile = QByteArray(), bool createfile = false)
    {
        if (createfile) {
            QFile f(dir.filePath("options.txt"));
            if (f.open(QIODevice::WriteOnly))
                f.write(optionsfile);
        }
        module.loadtemps();
        options.readoptions();
        chart = std::make_unique<ChartWindow>(module, options);
    }

    QString label(const char *name) const { return chart->findChild<QLabel *>(name)->text(); }

    QStringList panel() const
    {
        return {label("lbl3"), label("lbl4"), label("lbl2"), label("lbl1"), label("lblmelt"), label("lblboil")};
    }

    // The elements whose buttons are red; all others must be cyan.
    QList<int> redbuttons() const
    {
        QList<int> red;
        for (int n = 1; n <= 109; ++n) {
            const QColor c = chart->button(n)->colour();
            if (c == QColor(255, 0, 0))
                red.append(n);
            else if (c != QColor(0, 255, 255))
                red.append(-n);
        }
        return red;
    }

    QByteArray optionsfile() const
    {
        QFile f(dir.filePath("options.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    Module1 module;
    Options options{dir.path(), dir.filePath("user")};
    std::unique_ptr<ChartWindow> chart;
};
