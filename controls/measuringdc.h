#pragma once
// MeasuringDC: a device context over a graphics context that remembers what
// it measured. Text measuring goes through the toolkit's text layout (a
// shaping pass per call), and a rich-text layout asks the same questions
// many times: the character height for every run, the extent of a run
// after its partial extents, the same names and symbols line after line.
// The answers are kept in a TextMeasures that outlives the device context,
// per font and text; they are the toolkit's own answers, so what is laid
// out and drawn is the same.
//
// A TextMeasures holds the measures of one kind of surface: it forgets them
// when the scale or the resolution of the device context that asks changes,
// and when it has grown past its bound.
#include <wx/dc.h>
#include <wx/dynarray.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class wxGraphicsContext;

class TextMeasures {
public:
    // How many texts and fonts are kept before all are forgotten.
    enum { MAX_TEXTS = 4000, MAX_FONTS = 16 };

    struct TextHash {
        size_t operator()(const wxString& text) const;
    };

    struct Extent {
        wxCoord width = 0;
        wxCoord height = 0;
        wxCoord descent = 0;
        wxCoord externalLeading = 0;
    };
    struct FontMeasures {
        wxFont font;
        wxCoord charHeight = -1;  // unknown while negative
        wxCoord charWidth = -1;
        std::unordered_map<wxString, Extent, TextHash> extents;
        std::unordered_map<wxString, wxArrayInt, TextHash> partialExtents;
    };

    // Ready for a surface of the given scales and resolution: the measures
    // are forgotten when these are not the ones last asked for.
    void UseSurface(double scaleX, double scaleY, double contentScale, const wxSize& ppi);
    // The measures of `font` (stay valid while this object lives).
    FontMeasures& For(const wxFont& font);
    // Counts a text kept; past the bound every text is forgotten.
    void Added();
    void Clear();
    size_t TextCount() const { return texts; }

private:
    std::vector<std::unique_ptr<FontMeasures>> fonts;
    FontMeasures* lastUsed = nullptr;
    size_t texts = 0;
    double surfaceScaleX = 0;
    double surfaceScaleY = 0;
    double surfaceContentScale = 0;
    wxSize surfacePpi;
};

class MeasuringDC : public wxDC {
public:
    // Takes `context` over, as wxGCDC does; `measures` must outlive the DC.
    // `ppi` is the resolution the measures are taken at.
    MeasuringDC(wxGraphicsContext* context, TextMeasures& measures, const wxSize& ppi);
};
