#pragma once
// Display scaling: the operating system's DPI-awareness functions behind one
// small interface, and the start-up decision built on them. The decision
// yields the high-resolution flag, the display scale factor (2.0 or 1.0) and
// the self-scaling flag, which the settings store keeps and the drawing code
// reads; the caller then hands the system DPI to the font service.
//
// On Linux there is no system-side bitmap scaling of an unaware program to
// switch on, so the desktop layer reports the system DPI (96 times the
// primary display's scale factor) and no GDI-scaled context: the user's
// high-resolution preference then only chooses the scale factor.
#include <cstdint>
#include <memory>

using DpiAwarenessContext = std::intptr_t;
constexpr DpiAwarenessContext DPI_AWARENESS_CONTEXT_SYSTEM_AWARE = -2;
constexpr DpiAwarenessContext DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED = -5;

class DpiAwareness {
public:
    virtual ~DpiAwareness() = default;
    // True when all four functions below are available.
    virtual bool Load() = 0;
    virtual DpiAwarenessContext GetDpiAwarenessContextForProcess() = 0;
    virtual int GetDpiFromDpiAwarenessContext(DpiAwarenessContext context) = 0;
    virtual bool IsValidDpiAwarenessContext(DpiAwarenessContext context) = 0;
    virtual bool SetProcessDpiAwarenessContext(DpiAwarenessContext context) = 0;
};

// The layer of this desktop.
std::unique_ptr<DpiAwareness> MakeDesktopDpiAwareness();

// Loads the desktop layer once (kept for the rest of the run); true when the
// display-scaling functions are available.
bool loadDPIAwareness();
// The layer loaded by loadDPIAwareness (null before, or when it failed).
DpiAwareness* GetDpiAwareness();

struct DisplayScaling {
    bool hiDPI = false;         // high-resolution scaling in effect
    float scaleFactor = 1.0f;   // 2.0 on a high-DPI display with hiDPI set
    bool selfScaling = true;    // cleared when the system scales our drawing
    int systemDpi = 0;          // 0 when the functions were not available
};

// The start-up decision. `layer` null or failing to load leaves the program
// unscaled (hiDPI cleared, factor 1.0, systemDpi 0 so the fonts keep their
// measured dpi). Otherwise the caller stores the flags and calls
// Fonts::SetDPI(systemDpi).
DisplayScaling DecideDisplayScaling(DpiAwareness* layer, bool hiDPISetting, bool selfScaling);

// True when a system DPI counts as high-resolution (scale above 1.4).
bool IsHighDpi(int dpi);
