#include "controls/unitlines.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cmath>

double UnitLines::ShiftAt(double scale)
{
    // A one-unit line is `scale` pixels wide: an odd width the toolkit
    // already places on whole pixels, an even one it leaves centred.
    const double whole = std::round(scale);
    return whole >= 2 && whole == scale && std::fmod(whole, 2.0) == 0 ? 0.5 : 0.0;
}

UnitLines::UnitLines(wxDC& dc) : graphics(dc.GetGraphicsContext())
{
    if (!graphics)
        return;
    shift = ShiftAt(dc.GetContentScaleFactor());
    if (shift == 0.0)
        return;
    graphics->PushState();
    graphics->Translate(shift, shift);
}

UnitLines::~UnitLines()
{
    if (shift != 0.0)
        graphics->PopState();
}
