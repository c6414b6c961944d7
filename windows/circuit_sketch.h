#pragma once

#include <span>

class QColor;
class QPainter;

// The measuring circuit drawn over the calculator's photograph, in twips within the inner area
// of the picture box. A line runs from its first point to its second.
struct SketchLine {
    const char* name;
    int x1, y1, x2, y2;
};

struct SketchRectangle {
    const char* name;
    int left, top, width, height;
};

std::span<const SketchLine> CircuitLines();
std::span<const SketchRectangle> CircuitRectangles();

// One pixel wide, outlines only, in the given colour; the painter's origin is the inner area.
void DrawCircuitSketch(QPainter& painter, const QColor& colour);
