/*
 * A painter opened on a TextRecorder draws through its one Engine, which appends each line,
 * rectangle and text item to the public lists after mapping it through the painter's current
 * transformation, while pixmaps, paths and polygons are dropped. metric() reports the given size
 * at 96 dots per inch and a pixel ratio of 1. Nothing clears the lists, so they grow across
 * painters until a test empties them.
 */
#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <climits>

// Records the texts, boxes and lines painted on it, where they go: the printed page's, or a widget's as it shows
// them. Positions are in the device's own pixels, after the painter's transformation.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size) {}

    struct Text {
        QString text;
        QFont font;
        QRectF rect;
    };
    QList<Text> texts;
    QList<QRectF> boxes;
    QList<QLineF> lines;

    // The engine is mutable so that this const override can hand out a pointer that painting
    // writes through.
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With the ratio at 1, this is just Qt's scale factor for the ratio, as an integer.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder *page) : QPaintEngine(AllFeatures), m_page(page) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        // Each draw call reads the transformation from state when it runs, so nothing needs
        // keeping here.
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_page->lines.append(state->transform().map(lines[i]));
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_page->boxes.append(state->transform().mapRect(rects[i]));
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            // p is on the baseline: with p.y() 20, ascent 9 and descent 3, the box runs from y 11
            // to 23.
            const QRectF line(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            m_page->texts.append({item.text(), item.font(), state->transform().mapRect(line)});
        }
        Type type() const override { return User; }

    private:
        TextRecorder *m_page;
    };
    QSize m_size;
    // Built with this recorder, so its appends land in this object's lists.
    mutable Engine m_engine{this};
};

// Whether a recorded rectangle lies inside another, allowing for the half pixel of rounding in a recorded text.
inline bool within(const QRectF &inner, const QRectF &outer)
{
    // An inner right edge at 100.4 still counts as within an outer one ending at 100.
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}
