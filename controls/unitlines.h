#pragma once
// Lines one window unit wide in the owner-drawn panels.
//
// The panels draw in window units and the toolkit scales what they draw to
// the display's pixels, pen widths included: a frame drawn with a pen of
// width 1 is one pixel wide on an unscaled display and two on a display
// scaled twice, the same weight beside the text at every scale. A pen
// width that is multiplied by the display scale comes out twice as thick
// again.
//
// Where such a line lies differs, though: on whole coordinates the toolkit
// puts a one-pixel line on the pixel right of (below) the coordinate, while
// at twice the pixels it centres the line on the coordinate, across the
// edge of two window units. While a UnitLines lives, the strokes drawn on
// its context at an even scale move half a unit right and down, onto the
// unit that an unscaled display fills. Fills move with them: draw outlined
// shapes inside (the outline covers the fill's edge) and plain fills
// outside.
class wxDC;
class wxGraphicsContext;

class UnitLines {
public:
    explicit UnitLines(wxDC& dc);
    ~UnitLines();
    UnitLines(const UnitLines&) = delete;
    UnitLines& operator=(const UnitLines&) = delete;

    // The shift for a context of the content scale `scale`.
    static double ShiftAt(double scale);

private:
    wxGraphicsContext* graphics = nullptr;
    double shift = 0.0;
};
