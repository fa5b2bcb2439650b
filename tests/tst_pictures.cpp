#include "fonts.h"
#include "setup.h"
#include "splashwindow.h"
#include "twips.h"
#include "uitest.h"

#include <QDir>
#include <QPainter>
#include <QScreen>

namespace {

const QColor cyan(0, 255, 255);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor darkPurple(64, 0, 64);
const QColor yellow(255, 255, 0);

// A rectangle of a window as the user should see it: filled with a colour (none where invalid), and a text in it
// in a font, a colour and an alignment.
struct Box {
    QRect rect;
    QColor fill;
    QString text;
    QFont font;
    QColor ink;
    int flags;
};

// The picture of the area that the boxes make, each drawn over the ones before it.
QImage expectedPicture(const QRect &area, const QList<Box> &boxes)
{
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.translate(-area.topLeft());
    for (const Box &box : boxes) {
        if (box.fill.isValid())
            p.fillRect(box.rect, box.fill);
        p.setFont(box.font);
        p.setPen(box.ink);
        p.drawText(box.rect, box.flags, box.text);
    }
    return picture;
}

// The area of the window as the screen shows it: what the window has painted there, not painted anew.
QImage onScreen(QWidget *window, const QRect &area)
{
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where the picture seen differs from the one expected: nothing where they are the same; else how many pixels
// differ and the first of them. Both pictures are then kept in the temporary directory under the name given.
QString difference(const QImage &seen, const QImage &expected, const QString &name)
{
    if (seen.size() != expected.size())
        return QString("%1x%2 seen, %3x%4 expected")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QString first;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QString("%1,%2 is %3, expected %4")
                            .arg(x)
                            .arg(y)
                            .arg(seen.pixelColor(x, y).name(), expected.pixelColor(x, y).name());
    if (count == 0)
        return QString();
    const QString stem = QDir::temp().filePath("zuzorov-picture-" + name);
    seen.save(stem + "-seen.png");
    expected.save(stem + "-expected.png");
    return QString("%1: %2 pixels differ, first %3 (pictures in %4-*.png)").arg(name).arg(count).arg(first, stem);
}

// Waits until the area of the window on the screen is the picture expected.
void verifyOnScreen(QWidget *window, const QRect &area, const QImage &expected, const QString &name)
{
    QImage seen;
    QTRY_VERIFY2((seen = onScreen(window, area)) == expected, qPrintable(difference(seen, expected, name)));
}

} // namespace

// What the windows show, pixel by pixel, against pictures drawn here from the texts, fonts and colours the user
// should see.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }
    void elementButton_showsItsSymbolOnItsColour_data();
    void elementButton_showsItsSymbolOnItsColour();
    void panel_showsTheSelectedElementOnRed_data();
    void panel_showsTheSelectedElementOnRed();
    void splash_showsNameMakerAndRightsOnPurple();
};

void TestPictures::elementButton_showsItsSymbolOnItsColour_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("selected");
    QTest::newRow("H, one letter") << 1 << "H" << false;
    QTest::newRow("Fe, two letters") << 26 << "Fe" << false;
    QTest::newRow("La*, first of the lanthanides") << 57 << "La*" << false;
    QTest::newRow("Ac*, first of the actinides") << 89 << "Ac*" << false;
    QTest::newRow("Mt, the last") << 109 << "Mt" << false;
    QTest::newRow("Fe, selected") << 26 << "Fe" << true;
    QTest::newRow("La*, selected") << 57 << "La*" << true;
}

void TestPictures::elementButton_showsItsSymbolOnItsColour()
{
    QFETCH(int, n);
    QFETCH(QString, symbol);
    QFETCH(bool, selected);
    ChartFixture f;
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    // Tin stands in for "another element" in the rows where this one is not selected.
    f.chart->selectElement(selected ? n : 50);
    // No focus mark on the button.
    if (QWidget *focused = f.chart->focusWidget())
        focused->clearFocus();

    ElementButton *b = f.chart->button(n);
    const QRect button(QPoint(), b->size());
    const QImage expected = expectedPicture(
        button, {{button, selected ? red : cyan, symbol, uiFont(8.25), black, Qt::AlignCenter | Qt::TextShowMnemonic}});
    // Within the raised edge, two pixels wide.
    const QRect face = button.adjusted(2, 2, -2, -2);
    verifyOnScreen(f.chart.get(), face.translated(b->mapTo(f.chart.get(), QPoint())), expected.copy(face),
                   "button-" + QString::number(n));
}

void TestPictures::panel_showsTheSelectedElementOnRed_data()
{
    QTest::addColumn<TemperatureScale>("scale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("Fe, Celsius") << TemperatureScale::Celsius << 26
                                 << QStringList{"26", "Fe", "55.847", "Iron", "1535 C", "2750 C"};
    QTest::newRow("H, Fahrenheit") << TemperatureScale::Fahrenheit << 1
                                   << QStringList{"1", "H", "1.0079", "Hydrogen", "-434.452 F", "-423.166 F"};
    QTest::newRow("Bk, Kelvin") << TemperatureScale::Kelvin << 97
                                << QStringList{"97", "Bk", "(247)", "Berkelium", "unknown", "unknown"};
}

void TestPictures::panel_showsTheSelectedElementOnRed()
{
    QFETCH(TemperatureScale, scale);
    QFETCH(int, n);
    QFETCH(QStringList, values);
    ChartFixture f;
    f.options.setScale(scale);
    f.chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.chart.get()));
    f.chart->selectElement(n);

    // The labels as the panel makes them, top to bottom, each caption after the value it overlaps.
    const QFont small = uiFont(8.25);
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const QList<Box> labels{
        {toPixels(TwipsRect{2400, 120, 1800, 255}), red, values[0], small, black, centred},
        {toPixels(TwipsRect{2400, 360, 1800, 375}), red, values[1], uiFont(13.5), black, centred},
        {toPixels(TwipsRect{2400, 720, 1800, 255}), red, values[2], small, black, centred},
        {toPixels(TwipsRect{2400, 960, 1800, 255}), red, values[3], small, darkPurple, centred},
        {toPixels(TwipsRect{3200, 1200, 1000, 255}), red, values[4], small, darkPurple, centred},
        {toPixels(TwipsRect{2400, 1200, 885, 255}), red, "Melts At:", small, darkPurple, left},
        {toPixels(TwipsRect{3200, 1440, 1000, 255}), red, values[5], small, darkPurple, centred},
        {toPixels(TwipsRect{2400, 1440, 885, 255}), red, "Boils At:", small, darkPurple, left},
    };
    const QRect panel = toPixels(TwipsRect{2400, 120, 1800, 1575});
    auto *client = requireChild<QWidget>(f.chart, "client");
    verifyOnScreen(f.chart.get(), panel.translated(client->mapTo(f.chart.get(), QPoint())),
                   expectedPicture(panel, labels), "panel-" + QString::number(n));
}

void TestPictures::splash_showsNameMakerAndRightsOnPurple()
{
    // Long enough not to end while the test looks.
    SplashWindow splash(600000);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    const int wrapped = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRect window(0, 0, toPixels(5880), toPixels(4245));
    const QList<Box> boxes{
        {window, darkPurple, QString(), QFont(), yellow, 0},
        {toPixels(TwipsRect{840, 1320, 3975, 615}), QColor(), "Zuzorov", uiFont(24, true), yellow, wrapped},
        {toPixels(TwipsRect{480, 2280, 4575, 615}), QColor(), "provided by Dezeri Vuzavudurez www.zuzorov.example",
         uiFont(9.75), yellow, wrapped},
        {toPixels(TwipsRect{1320, 3600, 3015, 495}), QColor(),
         "\u00a9 1999-2026 Dezeri Vuzavudurez. Free software under the GNU GPL 3 or later.", uiFont(8.25), yellow,
         wrapped},
    };
    verifyOnScreen(&splash, splash.rect(), expectedPicture(window, boxes), "splash");
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
