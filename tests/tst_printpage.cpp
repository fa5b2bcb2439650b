#include "printpage.h"
#include "setup.h"
#include "textrecorder.h"
#include "translations.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed picture as a reader holds the page: the chart is drawn turned a quarter turn clockwise onto the
// portrait picture, so everything recorded is turned back before it is compared.
struct RecordedChart {
    RecordedChart() : page(QSize(PrintPage::pictureWidth, PrintPage::pictureHeight))
    {
        QPainter painter(&page);
        PrintPage::drawPicture(painter);
        painter.end();
        const QTransform turnBack = QTransform().translate(PrintPage::pictureWidth, 0).rotate(90).inverted();
        for (TextRecorder::Text &t : page.texts)
            t.rect = turnBack.mapRect(t.rect);
        for (QRectF &b : page.boxes)
            b = turnBack.mapRect(b);
        for (QLineF &l : page.lines)
            l = turnBack.map(l);
    }

    // The box of element n: the one that carries its symbol.
    QRectF elementBox(int n) const
    {
        if (const TextRecorder::Text *symbol = text(QString::fromLatin1(element(n).symbol)))
            for (const QRectF &b : page.boxes)
                if (within(symbol->rect, b))
                    return b;
        return {};
    }

    // The first text that reads exactly so, or null.
    const TextRecorder::Text *text(const QString &wanted) const
    {
        for (const TextRecorder::Text &t : page.texts)
            if (t.text == wanted)
                return &t;
        return nullptr;
    }

    // The texts whose centre lies inside a box, top to bottom.
    QList<TextRecorder::Text> textsIn(const QRectF &box) const
    {
        QList<TextRecorder::Text> inside;
        for (const TextRecorder::Text &t : page.texts)
            if (box.contains(t.rect.center()))
                inside.append(t);
        std::sort(inside.begin(), inside.end(),
                  [](const TextRecorder::Text &a, const TextRecorder::Text &b) { return a.rect.top() < b.rect.top(); });
        return inside;
    }

    TextRecorder page;
};

QStringList textsOf(const QList<TextRecorder::Text> &texts)
{
    QStringList strings;
    for (const TextRecorder::Text &t : texts)
        strings.append(t.text);
    return strings;
}

} // namespace

// The printed chart page: what lands on paper, and what the user is told when nothing can be printed.
class TestPrintPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printToPdf_givesOnePortraitPageWithWholeChart();
    void noPrinter_tellsTheUser_data();
    void noPrinter_tellsTheUser();
    void rightToLeft_pictureStaysLeftToRight();
    void picture_leavesThePainterAsItFoundIt();
    void key_explainsHydrogensBoxAboveTheTransitionMetals_data();
    void key_explainsHydrogensBoxAboveTheTransitionMetals();
    void seriesRows_areMarkedBesideTheirFirstElement();

private:
    QTemporaryDir m_dir;
};

void TestPrintPage::initTestCase()
{
    setupApplication();
    QVERIFY(m_dir.isValid());
}

void TestPrintPage::printToPdf_givesOnePortraitPageWithWholeChart()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printed page");

    const QString pdf = m_dir.filePath("chart.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    QCOMPARE(PrintPage::size(), QSize(768, 1024)); // 8 by 10 2/3 inches
    QVERIFY(PrintPage::printPage(&printer));

    const QString info = run("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(info);
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() < size.captured(2).toDouble()); // portrait

    const QString text = run("pdftotext", {pdf, "-"});
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (int n = 1; n <= 109; ++n) {
        const QString symbol = QString::fromLatin1(element(n).symbol);
        QVERIFY2(words.contains(symbol), qPrintable(symbol));
        QVERIFY2(text.contains(QString::fromLatin1(element(n).name)), element(n).name);
    }
    QVERIFY(text.contains("(267)"));
    QVERIFY(text.contains("Zuzorov provided by Dezeri Vuzavudurez"));
    QVERIFY(text.contains("www.zuzorov.example"));

    // The chart fills the page, turned to portrait: its words reach nearly across the paper both ways.
    const QString boxes = run("pdftotext", {"-bbox", pdf, "-"});
    const auto page = QRegularExpression("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"").match(boxes);
    QVERIFY(page.hasMatch());
    QRectF covered;
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">");
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        covered |= QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    QVERIFY2(covered.width() > 0.8 * page.captured(1).toDouble() &&
                 covered.height() > 0.8 * page.captured(2).toDouble(),
             qPrintable(QString("the words cover %1 x %2 points").arg(covered.width()).arg(covered.height())));
}

void TestPrintPage::noPrinter_tellsTheUser_data()
{
    QTest::addColumn<bool>("havePrinter");
    QTest::newRow("no printer") << false;
    QTest::newRow("printer fails") << true;
}

void TestPrintPage::noPrinter_tellsTheUser()
{
    QFETCH(bool, havePrinter);
    Options options(m_dir.path(), m_dir.filePath("user"));
    ChartWindow chart(options);
    const QString unwritable = m_dir.filePath("no/such/dir/out.pdf");
    chart.setPrinterFactory([havePrinter, unwritable]() -> std::unique_ptr<QPrinter> {
        if (!havePrinter)
            return nullptr;
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(unwritable);
        return printer;
    });
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    MessageBoxAnswers ok({QMessageBox::Ok});
    requireChild<QAction>(&chart, "printAction")->trigger();
    QCOMPARE(ok.seen.size(), 1);
    QVERIFY2(ok.seen.first().text.startsWith("Nothing was printed"), qPrintable(ok.seen.first().text));
    QVERIFY(!QFile::exists(unwritable));
}

// Started with -reverse, the windows mirror; the printed chart reads left to right all the same.
void TestPrintPage::rightToLeft_pictureStaysLeftToRight()
{
    auto picture = [](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QImage image(PrintPage::pictureWidth, PrintPage::pictureHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PrintPage::drawPicture(painter);
        return image;
    };
    const QImage ltr = picture(Qt::LeftToRight);
    const QImage rtl = picture(Qt::RightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(ltr == rtl);
}

// The picture is drawn into whatever the caller paints, at the caller's place and in the caller's pen.
void TestPrintPage::picture_leavesThePainterAsItFoundIt()
{
    QImage image(PrintPage::pictureWidth, PrintPage::pictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.translate(3, 4);
    painter.setPen(QPen(Qt::red, 3));
    painter.setFont(QFont("DejaVu Sans", 17));
    PrintPage::drawPicture(painter);
    QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 4));
    QCOMPARE(painter.pen(), QPen(Qt::red, 3));
    QCOMPARE(painter.font(), QFont("DejaVu Sans", 17));
}

void TestPrintPage::key_explainsHydrogensBoxAboveTheTransitionMetals_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("boxLines");     // as a box shows them, top to bottom
    QTest::addColumn<QStringList>("explanations"); // beside each line of the box in turn
    QTest::addColumn<QString>("note");             // under the explanations

    QTest::newRow("en") << "en" << QStringList{"1", "H", "1.0079", "Hydrogen"}
                        << QStringList{"Atomic number", "Symbol", "Atomic weight", "Name"}
                        << "A weight in parentheses is the mass number of the longest-lived isotope.";
    QTest::newRow("fr") << "fr" << QStringList{"1", "H", "1.0079", "Hydrogène"}
                        << QStringList{"Numéro atomique", "Symbole", "Masse atomique", "Nom"}
                        << "Une masse entre parenthèses est le nombre de masse de l’isotope à la plus longue durée "
                           "de vie.";
}

void TestPrintPage::key_explainsHydrogensBoxAboveTheTransitionMetals()
{
    QFETCH(QString, language);
    QFETCH(QStringList, boxLines);
    QFETCH(QStringList, explanations);
    QFETCH(QString, note);
    const Translations translations({language});
    const RecordedChart chart;

    // The key is the one box larger than an element's.
    const QRectF hydrogen = chart.elementBox(1);
    QVERIFY(!hydrogen.isEmpty());
    QList<QRectF> large;
    for (const QRectF &b : chart.page.boxes)
        if (b.width() > 1.2 * hydrogen.width() && b.height() > 1.2 * hydrogen.height())
            large.append(b);
    QCOMPARE(large.size(), 1);
    const QRectF key = large.first();

    // It stands in the gap above the transition metals, clear of every element and of the title.
    const QRectF scandium = chart.elementBox(21);
    const QRectF zinc = chart.elementBox(30);
    QVERIFY(key.left() >= scandium.left() && key.right() <= zinc.right());
    QVERIFY(key.bottom() <= scandium.top());
    for (int n = 1; n <= elementCount; ++n)
        QVERIFY2(!key.intersects(chart.elementBox(n)), element(n).symbol);
    for (const TextRecorder::Text &t : chart.page.texts)
        if (t.text.contains("zuzorov", Qt::CaseInsensitive))
            QVERIFY2(t.rect.bottom() <= key.top(), qPrintable(t.text));

    // Hydrogen's four lines, as every element's box has them, and each explained beside its own line by a text
    // that a short tick joins to the key.
    const QList<TextRecorder::Text> inKey = chart.textsIn(key);
    QCOMPARE(textsOf(inKey), boxLines);
    QCOMPARE(textsOf(chart.textsIn(hydrogen)), boxLines);
    QCOMPARE(chart.page.lines.size(), explanations.size());
    for (int i = 0; i < explanations.size(); ++i) {
        const QRectF row = inKey.at(i).rect;
        const TextRecorder::Text *explanation = chart.text(explanations.at(i));
        QVERIFY2(explanation, qPrintable(explanations.at(i)));
        const QRectF text = explanation->rect;
        QVERIFY2(text.left() > key.right(), qPrintable(explanations.at(i)));
        QVERIFY2(text.center().y() > row.top() && text.center().y() < row.bottom(), qPrintable(explanations.at(i)));
        const QLineF tick = chart.page.lines.at(i);
        QVERIFY(qAbs(tick.dy()) < 0.5);
        QVERIFY(qAbs(std::min(tick.x1(), tick.x2()) - key.right()) < 1);
        QVERIFY(std::max(tick.x1(), tick.x2()) < text.left());
        QVERIFY2(tick.y1() > row.top() && tick.y1() < row.bottom(), qPrintable(explanations.at(i)));
    }

    // The note on bracketed weights, under the explanations and clear of the transition metals.
    QStringList noteLines;
    for (const TextRecorder::Text &t : chart.page.texts)
        if (t.rect.left() > key.right() && t.rect.right() <= zinc.right() && t.rect.top() >= key.bottom() - 1 &&
            t.rect.bottom() <= scandium.top())
            noteLines.append(t.text);
    // Wrapped, it may break after a hyphen as well as at a space.
    QCOMPARE(noteLines.join(QString()).remove(' '), note.remove(' '));
}

void TestPrintPage::seriesRows_areMarkedBesideTheirFirstElement()
{
    const RecordedChart chart;
    const QList<std::pair<int, QString>> rows{{58, "* Lanthanides"}, {90, "* Actinides"}};
    for (const auto &row : rows) {
        const QString &mark = row.second;
        const QRectF box = chart.elementBox(row.first);
        const TextRecorder::Text *text = chart.text(mark);
        QVERIFY2(text, qPrintable(mark));
        QVERIFY2(text->rect.right() < box.left() && box.left() - text->rect.right() < 20, qPrintable(mark));
        QVERIFY2(text->rect.center().y() > box.top() && text->rect.center().y() < box.bottom(), qPrintable(mark));
    }
    // The marks answer the ones in the main body's boxes.
    QCOMPARE(textsOf(chart.textsIn(chart.elementBox(57))).at(1), QString("La*"));
    QCOMPARE(textsOf(chart.textsIn(chart.elementBox(89))).at(1), QString("Ac*"));
}

QTEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
