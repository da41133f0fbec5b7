/*
 * Turns size indexes and the user's preferences into fonts. The constructor picks a face, Init
 * measures the screen and SetDPI fills the size table; after that a getter works out a size, puts
 * it with a weight on a copy of baseFont or of a window's font, and passes the result through
 * Shared. Size indexes and the bold choice are read from settings at each call, but the table is
 * filled only in SetDPI, so a changed high-resolution flag needs that call again.
 */
#include "app/fonts.h"

#include "app/config.h"
#include "app/displaysettings.h"

#include <wx/dcscreen.h>
#include <wx/fontenum.h>
#include <wx/log.h>
#include <wx/window.h>

#include <algorithm>

Fonts* fonts = nullptr;

// A reference obtained before the global is set stays with the default object and does not switch
// over later.
Fonts& TheFonts()
{
    if (fonts)
        return *fonts;
    // Made once and kept to the end, like the store it reads.
    static Fonts* const defaults = new Fonts(DefaultConfig());
    return *defaults;
}

namespace {
const int kBaseSizes[Fonts::SIZE_COUNT] = {8, 9, 11, 13, 16, 18, 19};
const int kOutOfTableSize = 50;

struct FaceAlias {
    const char* name;
    const char* debianFace;
};
// Faces named by the program or by users, and the Debian faces that stand in
// for them (same metrics where a metric-compatible face exists).
const FaceAlias kFaceAliases[] = {
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
    {"Segoe UI", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Lucida Console", "DejaVu Sans Mono"},
};

bool IsInstalledFace(const wxString& name) {
    return !name.empty() && wxFontEnumerator::IsValidFacename(name);
}
}  // namespace

wxString Fonts::ResolveFaceName(const wxString& name) {
    if (IsInstalledFace(name)) return name;
    for (const FaceAlias& alias : kFaceAliases) {
        if (name.CmpNoCase(alias.name) == 0 && IsInstalledFace(alias.debianFace)) return alias.debianFace;
    }
    return wxString();
}

wxFont Fonts::FixedPitch(const wxFont& base, int pointSize) {
    wxFont font(base);
    font.SetFamily(wxFONTFAMILY_TELETYPE);
    // The faces the log windows name, in order of preference; the family
    // alone gives the desktop's monospace face when neither is installed.
    for (const char* name : {"Lucida Console", "Courier New"}) {
        const wxString face = ResolveFaceName(name);
        if (!face.empty() && font.SetFaceName(face)) break;
    }
    font.SetPointSize(pointSize);
    return font;
}

// DisplaySettings is abstract, so settings refers to the caller's object, which must outlive this
// one. The 10 points are provisional, as Init sets the size.
Fonts::Fonts(const DisplaySettings& settingsIn) : settings(settingsIn) {
    wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).Style(wxFONTSTYLE_NORMAL));
    font.SetNumericWeight(300);
    const wxString configured = ResolveFaceName(settings.GetFontFace());
    if (!configured.empty() && font.SetFaceName(configured)) {
        faceFound = true;
    } else {
        faceFound = false;
        const wxString fallback = ResolveFaceName("Verdana");
        if (!fallback.empty()) font.SetFaceName(fallback);
    }
    Init(font);
}

void Fonts::Init(const wxFont& font) {
    baseFont = font;
    referenceDpi = REFERENCE_DPI;
    int measured = REFERENCE_DPI;
    {
        wxScreenDC dc;
        wxFont probe(wxFontInfo(100).Family(wxFONTFAMILY_SWISS));
        probe.SetNumericWeight(300);
        const wxString arial = ResolveFaceName("Arial");
        if (!arial.empty()) probe.SetFaceName(arial);
        dc.SetFont(probe);
        wxCoord w = 0, h = 0;
        dc.GetTextExtent("H", &w, &h);
        // A height of 149 pixels gives 96; a zero height keeps the reference value.
        if (h > 0) measured = static_cast<int>(h / 1.552);
    }
    SetDPI(measured);
    wxLogMessage("Init font '%s' with dpi of %d.", baseFont.GetFaceName(), measured);
}

void Fonts::SetDPI(int newDpi) {
    dpi = newDpi;
    const bool hiDpi = settings.GetHiDPI();
    for (int i = 0; i < SIZE_COUNT; ++i) {
        // The cast drops the fraction: 11 becomes 12.1, then 12, while 8 becomes 8.8 and stays 8.
        // newDpi plays no part in the sizes.
        sizes[i] = hiDpi ? static_cast<int>(static_cast<float>(kBaseSizes[i]) * 1.1f) : kBaseSizes[i];
    }
    baseFont.SetPointSize(ClampedEntry(settings.GetChatSizeIndex()));
}

int Fonts::ClampedEntry(int index) const {
    return sizes[std::clamp(index, 0, SIZE_COUNT - 1)];
}

int Fonts::ApplyWeightRule(int weight) const {
    if (weight == DEFAULT_WEIGHT) return settings.GetFontBold() ? 700 : 300;
    return weight;
}

wxFont Fonts::MakeFont(int pointSize, int weight) const {
    wxFont font(baseFont);
    font.SetPointSize(pointSize);
    font.SetNumericWeight(ApplyWeightRule(weight));
    return Shared(font);
}

wxFont Fonts::Shared(const wxFont& font) const {
    if (!font.IsOk()) return font;
    // The description names face, size, weight and style; the flags the
    // toolkit keeps beside it follow.
    wxString key = font.GetNativeFontInfoDesc();
    key << '|' << font.GetUnderlined() << font.GetStrikethrough() << '|' << static_cast<int>(font.GetEncoding());
    // An entry already under the key is kept, so equal requests share the first font's data.
    return made.emplace(key, font).first->second;
}

wxFont Fonts::GetDefaultFont(int weight) const {
    return MakeFont(ClampedEntry(settings.GetChatSizeIndex()), weight);
}

int Fonts::GetFontSize(int index) const {
    // The cast makes a negative index huge, so one test catches both ends; ClampedEntry would
    // return the nearest entry instead.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(SIZE_COUNT)) return kOutOfTableSize;
    return sizes[index];
}

wxFont Fonts::GetFont(int index, int weight) const {
    const int size = GetFontSize(index);
    wxLogMessage("GetFont(%d) = %d point size", index, size);
    return MakeFont(size, weight);
}

// Finds the last entry not above pointSize, relying on the table's ascending order. Unscaled, 12
// gives index 2 (11 points); a size below the first entry gives 0.
int Fonts::IndexForPointSize(int pointSize) const {
    int n = 0;
    for (int i = 1; i < SIZE_COUNT; ++i) {
        if (sizes[i] <= pointSize) n = i;
    }
    return n;
}

wxFont Fonts::GetFontForSize(int pointSize, int weight) const {
    return MakeFont(sizes[IndexForPointSize(pointSize)], weight);
}

int Fonts::GetSizedFontSize(int offset) const {
    return ClampedEntry(settings.GetSizeIndex() + offset);
}

wxFont Fonts::GetSizedFont(int offset, int weight) const {
    return MakeFont(GetSizedFontSize(offset), weight);
}

int Fonts::GetSizedFontSize2(int offset) const {
    // The -1 cancels a chat index of 1: with both preferences at 1, offset 0 gives index 1, as in
    // GetSizedFontSize.
    return ClampedEntry(offset - 1 + settings.GetSizeIndex() + settings.GetChatSizeIndex());
}

wxFont Fonts::GetSizedFont2(int offset, int weight) const {
    return MakeFont(GetSizedFontSize2(offset), weight);
}

wxFont Fonts::GetRelativeFont(const wxWindow* window, int offset, int weight) const {
    if (!window) {
        wxLogDebug("Must supply parent, else use GetSizedFont(...)");
        return GetSizedFont(offset, weight);
    }
    wxFont font = window->GetFont();
    if (!font.IsOk()) font = baseFont;
    // The default takes the window's own weight; the bold preference then counts only if that
    // weight equals DEFAULT_WEIGHT.
    if (weight == DEFAULT_WEIGHT) weight = font.GetNumericWeight();
    const int n = IndexForPointSize(font.GetPointSize());
    // The size snaps down to the table before the offset applies: unscaled, 12 points with offset
    // 1 gives 13, and with offset 0 gives 11.
    font.SetPointSize(ClampedEntry(n + offset));
    font.SetNumericWeight(ApplyWeightRule(weight));
    return Shared(font);
}
