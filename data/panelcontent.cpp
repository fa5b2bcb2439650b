#include "panelcontent.h"

#include "catalogue.h"
#include "valuetext.h"

#include <QCoreApplication>

namespace {

// The words belong to the chart window, whose panel shows them: their translations are kept under its name.

// The symbol as a screen reader should say it: "La*" and "Ac*" head the two series rows below the chart.
QString spokenSymbol(const Element &e)
{
    const QString symbol = QLatin1String(e.symbol);
    if (!e.marksSeries)
        return symbol;
    //: Heard for the symbol "La*": %1 is "La".
    return e.number == 57 ? QCoreApplication::translate("ChartWindow", "%1, first of the lanthanides").arg(symbol)
                          : QCoreApplication::translate("ChartWindow", "%1, first of the actinides").arg(symbol);
}

QString sentenceWith(const PanelContent &c, const QString &symbol)
{
    //: Said by a screen reader when an element is selected, and put on the clipboard by Copy: name, number,
    //: symbol, weight, melting and boiling point.
    return QCoreApplication::translate("ChartWindow",
                                       "%1, atomic number %2, symbol %3, atomic weight %4, melts at %5, boils at %6")
        .arg(c.name, c.number, symbol, c.weight, c.meltingPoint.trimmed(), c.boilingPoint.trimmed());
}

} // namespace

QString PanelContent::sentence() const { return sentenceWith(*this, symbol); }

QString PanelContent::spokenSentence() const { return sentenceWith(*this, spokenSymbol); }

PanelContent panelContent(int n, TemperatureScale scale)
{
    const Element &e = element(n);
    return {QString::number(n),
            symbolText(e),
            spokenSymbol(e),
            weightText(e.weight),
            elementName(n),
            temperatureText(e.meltingPoint, scale),
            temperatureText(e.boilingPoint, scale)};
}
