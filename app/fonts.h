#pragma once
// The font service (global `fonts`): every window takes its fonts from here so
// that all text follows the user's size indexes, face and bold choice. Sizes
// come from one table of seven point sizes (8 to 19 points, a tenth larger
// while high-resolution scaling is on); a window asks by table index, by an
// offset from the user's size index, or relative to its own font. Every font
// handed out is a copy (changing it changes no other): equal fonts share their
// data, so that a window given the font it already has sees at once that
// nothing changed (comparing two separately made fonts of one size measures
// text on the screen).
//
// Face names that other systems ship (Verdana, Arial, ...) are mapped onto
// faces that Debian installs (DejaVu, Liberation) when the named face itself
// is missing.
#include <wx/font.h>
#include <wx/string.h>

#include <map>

class DisplaySettings;
class wxWindow;

class Fonts {
public:
    static constexpr int SIZE_COUNT = 7;
    static constexpr int REFERENCE_DPI = 96;
    // Weight 400 asks for the user's default weight: 700 with bold, else 300.
    static constexpr int DEFAULT_WEIGHT = 400;

    // Builds the base font from the settings' face (falling back to
    // "Verdana"), measures the screen and builds the size table.
    explicit Fonts(const DisplaySettings& settings);

    // Makes the font the base font, measures the screen DPI and calls SetDPI.
    void Init(const wxFont& font);
    // Stores the dpi and rebuilds the table; the base font takes the size of
    // the user's chat size index.
    void SetDPI(int dpi);

    wxFont GetDefaultFont(int weight = DEFAULT_WEIGHT) const;
    // Font of table index `index`; an index outside 0-6 gives 50 points.
    wxFont GetFont(int index, int weight = DEFAULT_WEIGHT) const;
    int GetFontSize(int index) const;
    // The largest table entry not above `pointSize` (the smallest entry when
    // all are above it).
    wxFont GetFontForSize(int pointSize, int weight = DEFAULT_WEIGHT) const;
    // Table entry at the user's SizeIndex plus an offset, kept inside the table.
    int GetSizedFontSize(int offset) const;
    wxFont GetSizedFont(int offset, int weight = DEFAULT_WEIGHT) const;
    // Table entry at offset - 1 + SizeIndex + ChatSizeIndex, kept inside the table.
    int GetSizedFontSize2(int offset) const;
    wxFont GetSizedFont2(int offset, int weight = DEFAULT_WEIGHT) const;
    // The window's own font moved up or down the table by `offset` entries.
    // Without a window this is GetSizedFont (callers should pass one).
    wxFont GetRelativeFont(const wxWindow* window, int offset, int weight = DEFAULT_WEIGHT) const;

    int GetDPI() const { return dpi; }
    bool IsFaceFound() const { return faceFound; }
    wxString GetFaceName() const { return baseFont.GetFaceName(); }
    const wxFont& GetBaseFont() const { return baseFont; }

    // The face to use for `name`: itself when installed, else the Debian face
    // it stands for when that is installed, else empty.
    static wxString ResolveFaceName(const wxString& name);
    // A copy of `base` in a fixed-pitch face at `pointSize` points: "Lucida
    // Console", else "Courier New" (each or its installed stand-in), else the
    // teletype family's face.
    static wxFont FixedPitch(const wxFont& base, int pointSize);
    // The table index of the largest entry not above `pointSize`, scanning
    // from index 1 (0 when table[1] is already above it).
    int IndexForPointSize(int pointSize) const;

private:
    int ApplyWeightRule(int weight) const;
    wxFont MakeFont(int pointSize, int weight) const;
    int ClampedEntry(int index) const;
    // The font made earlier that equals `font`, or `font` kept for later.
    wxFont Shared(const wxFont& font) const;

    const DisplaySettings& settings;
    int dpi = REFERENCE_DPI;
    int referenceDpi = REFERENCE_DPI;
    bool faceFound = false;
    int sizes[SIZE_COUNT] = {8, 9, 11, 13, 16, 18, 19};
    wxFont baseFont;
    mutable std::map<wxString, wxFont> made;
};

// The service the application installs (tests install their own).
extern Fonts* fonts;

// The way window code reaches the fonts: the installed service, or while
// none is installed one over the store of defaults (DefaultConfig).
Fonts& TheFonts();
