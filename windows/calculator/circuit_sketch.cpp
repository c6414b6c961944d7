/*
 * Holds the circuit sketch as two constant tables and paints it over whatever the painter already
 * shows. The drawing and the two access functions use the same tables, so a caller that inspects
 * the outlines sees what is drawn. Coordinates stay in twips until the moment of drawing.
 */
#include "windows/calculator/circuit_sketch.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <array>

#include "windows/toolkit/twips.h"

namespace {

// clang-format off
constexpr std::array<SketchLine, 20> Lines{{
    {"Line8", 600, 360, 840, 360},
    {"Line1", 720, 360, 720, 1080},
    {"Line2", 720, 1920, 720, 2760},
    {"Line10", 480, 3480, 1080, 3000},
    {"Line3", 720, 3600, 720, 4320},
    {"Line19", 480, 4320, 960, 4320},
    {"Line20", 600, 4440, 840, 4440},
    {"Line18", 2760, 2400, 720, 2400},
    {"Line17", 4080, 2400, 3360, 2400},
    {"Line13", 4080, 2400, 4560, 2400},
    {"Line12", 4560, 2400, 5040, 2400},
    {"Line9", 4200, 2400, 4200, 3120},
    {"Line11", 4080, 3120, 4320, 3120},
    {"Line14", 4080, 3240, 4320, 3240},
    {"Line16", 4200, 3240, 4200, 4080},
    {"Line15", 4200, 4080, 720, 4080},
    {"Line6", 480, 5280, 960, 5280},
    {"Line4", 600, 5280, 840, 5280},
    {"Line7", 600, 5400, 840, 5400},
    {"Line5", 600, 5520, 840, 5520},
}};

// Left, top, width, height, unlike the lines' two end points. Shape1 reaches from 1080 down to
// 1080 + 855 = 1935: Line1 ends on its top edge and Line2 starts at 1920, just inside the bottom.
constexpr std::array<SketchRectangle, 4> Rectangles{{
    {"Shape1", 600, 1080, 255, 855},
    {"Shape2", 600, 2760, 255, 855},
    {"Shape4", 2760, 2280, 615, 255},
    {"Shape3", 4920, 960, 975, 3495},
}};
// clang-format on

}  // namespace

std::span<const SketchLine> CircuitLines()
{
    // The table lives as long as the program, so the span never dangles.
    return Lines;
}

std::span<const SketchRectangle> CircuitRectangles()
{
    return Rectangles;
}

void DrawCircuitSketch(QPainter& painter, const QPalette& palette)
{
    QColor veil = palette.color(QPalette::Window);
    // 38 percent of the picture shows through: white (255) under a black veil comes out at about
    // 97.
    veil.setAlphaF(0.62f);
    // The caller must have set a clip; without one this rectangle is empty and nothing is faded.
    painter.fillRect(painter.clipBoundingRect(), veil);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(palette.color(QPalette::WindowText));
    pen.setWidth(1);
    // A cosmetic pen stays one pixel wide even if the painter is scaled.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const SketchLine& line : Lines)
        painter.drawLine(TwipsToPixels(line.x1), TwipsToPixels(line.y1), TwipsToPixels(line.x2),
                         TwipsToPixels(line.y2));
    // drawRect outlines one pixel more than its size; the outline is to cover width x height.
    for (const SketchRectangle& r : Rectangles)
        painter.drawRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width) - 1,
                         TwipsToPixels(r.height) - 1);
    painter.restore();
}
