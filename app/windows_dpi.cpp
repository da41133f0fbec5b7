/*
 * Works out at start-up how far drawing is scaled, from the DPI that a DpiAwareness layer reports.
 * loadDPIAwareness builds the desktop layer and keeps it in gLayer, GetDpiAwareness lends it out
 * without giving up ownership, and DecideDisplayScaling turns a layer and the user's settings into
 * one result. Until a load has succeeded the lent pointer is null, which DecideDisplayScaling
 * accepts.
 */
#include "app/windows_dpi.h"

#include <wx/display.h>
#include <wx/log.h>

#include <cmath>

namespace {
class DesktopDpiAwareness : public DpiAwareness {
public:
    bool Load() override { return true; }
    DpiAwarenessContext GetDpiAwarenessContextForProcess() override { return DPI_AWARENESS_CONTEXT_SYSTEM_AWARE; }
    int GetDpiFromDpiAwarenessContext(DpiAwarenessContext) override {
        double factor = 1.0;
        if (wxDisplay::GetCount() > 0) factor = wxDisplay(0u).GetScaleFactor();
        // Written as a negated test so that a NaN factor is caught too. A factor of 1.25 gives
        // 120, and no display at all gives 96.
        if (!(factor > 0.0)) factor = 1.0;
        return static_cast<int>(std::lround(96.0 * factor));
    }
    bool IsValidDpiAwarenessContext(DpiAwarenessContext context) override {
        return context == DPI_AWARENESS_CONTEXT_SYSTEM_AWARE;
    }
    bool SetProcessDpiAwarenessContext(DpiAwarenessContext) override { return false; }
};

std::unique_ptr<DpiAwareness> gLayer;
}  // namespace

std::unique_ptr<DpiAwareness> MakeDesktopDpiAwareness() {
    return std::make_unique<DesktopDpiAwareness>();
}

bool loadDPIAwareness() {
    if (gLayer) return true;
    auto layer = MakeDesktopDpiAwareness();
    if (!layer->Load()) {
        wxLogMessage("Unable to load library functions");
        return false;
    }
    // Kept only after a successful load, so a failed one is tried again on the next call.
    gLayer = std::move(layer);
    return true;
}

DpiAwareness* GetDpiAwareness() {
    return gLayer.get();
}

bool IsHighDpi(int dpi) {
    // The limit falls between 134 (about 1.396) and 135 (about 1.406): 120 is not high, 144 is.
    return static_cast<float>(dpi) / 96.0f > 1.4f;
}

DisplayScaling DecideDisplayScaling(DpiAwareness* layer, bool hiDPISetting, bool selfScaling) {
    DisplayScaling result;
    result.selfScaling = selfScaling;
    if (!layer || !layer->Load()) {
        result.hiDPI = false;
        result.scaleFactor = 1.0f;
        return result;
    }
    const int dpi = layer->GetDpiFromDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
    const float scale = static_cast<float>(dpi) / 96.0f;
    const bool highDpi = scale > 1.4f;
    wxLogMessage("Detected DPI scale of %d%%.", static_cast<int>(scale * 100.0f));

    bool hiDPI = hiDPISetting;
    if (layer->IsValidDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED)) {
        if (layer->GetDpiAwarenessContextForProcess() == DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED) hiDPI = true;
        // Where a GDI-scaled context is on offer, the wish alone is not enough: the flag is
        // cleared and comes back only if the display is high-DPI and the switch succeeds.
        if (hiDPI) {
            hiDPI = false;
            if (highDpi && layer->IsValidDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED)) {
                wxLogMessage("Trying GDI scaling...");
                if (layer->SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED)) {
                    wxLogMessage("Succesfully turned on GDI scaling.");
                    result.selfScaling = false;
                    hiDPI = true;
                }
            }
        }
    }
    result.hiDPI = hiDPI;
    // With the setting on and no GDI-scaled context, 144 DPI gives 2.0; 96 DPI gives 1.0 although
    // hiDPI stays true.
    result.scaleFactor = (highDpi && hiDPI) ? 2.0f : 1.0f;
    result.systemDpi = dpi;
    return result;
}
