#pragma once

#include <span>

class QPainter;
class QPalette;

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

// Fades what lies beneath towards the window's background, light or dark, and draws the outlines
// over it, one pixel wide, in the window-text colour. The painter's origin and clip are the inner area.
void DrawCircuitSketch(QPainter& painter, const QPalette& palette);
