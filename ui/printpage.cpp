#include "printpage.h"

#include "branding.h"
#include "catalogue.h"
#include "geometry.h"
#include "valuetext.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

constexpr int pagewidth = 11520;  // twips: 8 inches
constexpr int pageheight = 15360; // twips: 10 2/3 inches

// The chart as drawn before it is turned: landscape, 1026 wide and 753 high.
constexpr double chartwidth = PrintPage::pictureheight;
constexpr double margin = 18;
constexpr double boxwidth = (chartwidth - 2 * margin) / 18;
constexpr double boxheight = 62;
constexpr double bodytop = 100;
constexpr double seriesgap = 22;
// The series rows stand indented as on the screen: 600 twips on a pitch of 360.
constexpr double seriesindent = 600.0 / 360.0;

QFont pagefont(double pixels, bool bold = false)
{
    QFont f = uifont(8.25, bold);
    f.setPixelSize(static_cast<int>(pixels));
    return f;
}

QRectF boxrect(const ElementEntry &e)
{
    if (e.row <= 7)
        return {margin + (e.column - 1) * boxwidth, bodytop + (e.row - 1) * boxheight, boxwidth, boxheight};
    const double top = bodytop + 7 * boxheight + seriesgap + (e.row - 8) * boxheight;
    return {margin + (e.column - 1 + seriesindent) * boxwidth, top, boxwidth, boxheight};
}

// Number, symbol, weight and name, top to bottom.
void drawbox(QPainter &p, const QRectF &r, int number, const QString &symbol, const QString &weight,
             const QString &name, double scale = 1)
{
    p.drawRect(r);
    const double h = r.height();
    p.setFont(pagefont(10 * scale));
    p.drawText(QRectF(r.left(), r.top() + 0.04 * h, r.width(), 0.2 * h), Qt::AlignCenter, QString::number(number));
    p.setFont(pagefont(19 * scale, true));
    p.drawText(QRectF(r.left(), r.top() + 0.22 * h, r.width(), 0.34 * h), Qt::AlignCenter, symbol);
    p.setFont(pagefont(9 * scale));
    p.drawText(QRectF(r.left(), r.top() + 0.56 * h, r.width(), 0.2 * h), Qt::AlignCenter, weight);
    p.setFont(pagefont(8 * scale));
    p.drawText(QRectF(r.left() + 1, r.top() + 0.76 * h, r.width() - 2, 0.2 * h), Qt::AlignCenter, name);
}

} // namespace

PrintPage::PrintPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(tw(pagewidth), tw(pageheight));
}

void PrintPage::drawpicture(QPainter &p)
{
    p.save();
    // Drawn in landscape, then turned a quarter turn clockwise onto the portrait picture.
    p.translate(picturewidth, 0);
    p.rotate(90);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);

    p.setFont(pagefont(30, true));
    p.drawText(QRectF(margin, 8, chartwidth - 2 * margin, 40), Qt::AlignCenter,
               branding::program + QLatin1Char(' ') + branding::providedby);
    p.setFont(pagefont(14));
    p.drawText(QRectF(margin, 48, chartwidth - 2 * margin, 20), Qt::AlignCenter, branding::webaddress);

    for (int n = 1; n <= elementcount; ++n) {
        const ElementEntry &e = element(n);
        drawbox(p, boxrect(e), n, QString::fromLatin1(e.symbol), weighttext(QString::fromLatin1(e.weight)),
                QString::fromLatin1(e.name));
    }

    // The marks of the two series rows.
    p.setFont(pagefont(11, true));
    for (int row = 8; row <= 9; ++row) {
        const ElementEntry &first = element(row == 8 ? 58 : 90);
        const QRectF r = boxrect(first);
        p.drawText(QRectF(margin, r.top(), r.left() - margin - 4, r.height()), Qt::AlignRight | Qt::AlignVCenter,
                   row == 8 ? QStringLiteral("* Lanthanides") : QStringLiteral("* Actinides"));
    }

    // The key, in the space above the transition metals: hydrogen's box with its four lines explained.
    const QRectF key(margin + 3.6 * boxwidth, bodytop + 0.15 * boxheight, 1.5 * boxwidth, 2.3 * boxheight);
    const ElementEntry &h = element(1);
    drawbox(p, key, 1, QString::fromLatin1(h.symbol), weighttext(QString::fromLatin1(h.weight)),
            QString::fromLatin1(h.name), 1.5);
    const QString lines[] = {QStringLiteral("Atomic number"), QStringLiteral("Symbol"), QStringLiteral("Atomic weight"),
                             QStringLiteral("Name")};
    const double centres[] = {0.14, 0.39, 0.66, 0.86};
    p.setFont(pagefont(12));
    for (int i = 0; i < 4; ++i) {
        const double y = key.top() + centres[i] * key.height();
        p.drawLine(QPointF(key.right(), y), QPointF(key.right() + 14, y));
        p.drawText(QRectF(key.right() + 18, y - 9, 4 * boxwidth, 18), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    p.setFont(pagefont(11));
    p.drawText(QRectF(key.right() + 18, key.bottom() + 4, 5.5 * boxwidth, 36), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("A weight in parentheses is the mass number of the longest-lived isotope."));
    p.restore();
}

void PrintPage::drawpage(QPainter &painter) const
{
    painter.fillRect(QRect(0, 0, width(), height()), Qt::white);
    painter.save();
    painter.setClipRect(QRect(0, 0, width(), height()));
    drawpicture(painter);
    painter.restore();
}

void PrintPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawpage(painter);
}

bool PrintPage::printpage(QPagedPaintDevice *device)
{
    QPainter painter;
    if (!device || !painter.begin(device))
        return false;
    // One page pixel is 1/96 inch on paper. The page is centred on the printable area, and shrunk only
    // where the paper is smaller than the page.
    const double sx = device->logicalDpiX() / 96.0;
    const double sy = device->logicalDpiY() / 96.0;
    const double fit = std::min({1.0, device->width() / (sx * width()), device->height() / (sy * height())});
    painter.translate(std::max(0.0, (device->width() - fit * sx * width()) / 2),
                      std::max(0.0, (device->height() - fit * sy * height()) / 2));
    painter.scale(fit * sx, fit * sy);
    drawpage(painter);
    const bool ended = painter.end();
    if (auto *printer = dynamic_cast<QPrinter *>(device))
        return ended && printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
    return ended;
}
