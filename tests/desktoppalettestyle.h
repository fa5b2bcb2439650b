#pragma once

#include <QProxyStyle>
#include <QStyleFactory>

// Fusion with a window colour unlike its button colour, as desktop palettes have it. The offscreen platform's
// palette gives both the same colour, which hides what a window filled in the button colour costs.
class DesktopPaletteStyle : public QProxyStyle {
public:
    DesktopPaletteStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    using QProxyStyle::polish;
    void polish(QPalette &palette) override
    {
        QProxyStyle::polish(palette);
        palette.setColor(QPalette::Window, QColor(0xdc, 0xda, 0xd5));
    }
};
