#include "controls/measuringdc.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <string_view>
#include <vector>

namespace {

// Whether two fonts draw alike. The toolkit's comparison also compares
// their sizes in pixels, which it measures on a new screen device context
// each time, and their families, which it finds among every family the
// system has: a layout compares fonts at every run. The face names tell the
// families apart.
bool SameFont(const wxFont& a, const wxFont& b)
{
    if (a.IsSameAs(b)) return true;
    if (!a.IsOk() || !b.IsOk()) return false;
    return a.GetFractionalPointSize() == b.GetFractionalPointSize() && a.GetStyle() == b.GetStyle() &&
           a.GetNumericWeight() == b.GetNumericWeight() && a.GetUnderlined() == b.GetUnderlined() &&
           a.GetStrikethrough() == b.GetStrikethrough() && a.GetFaceName() == b.GetFaceName();
}

class MeasuringDCImpl : public wxGCDCImpl {
public:
    MeasuringDCImpl(wxDC* owner, wxGraphicsContext* context, TextMeasures& measures, const wxSize& ppi)
        : wxGCDCImpl(owner, context), measures(measures), ppi(ppi)
    {
    }

    wxCoord GetCharHeight() const override
    {
        TextMeasures::FontMeasures* known = Measures(m_font);
        if (!known) return wxGCDCImpl::GetCharHeight();
        if (known->charHeight < 0) known->charHeight = wxGCDCImpl::GetCharHeight();
        return known->charHeight;
    }

    wxCoord GetCharWidth() const override
    {
        TextMeasures::FontMeasures* known = Measures(m_font);
        if (!known) return wxGCDCImpl::GetCharWidth();
        if (known->charWidth < 0) known->charWidth = wxGCDCImpl::GetCharWidth();
        return known->charWidth;
    }

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override
    {
        TextMeasures::FontMeasures* known = Measures(font ? *font : m_font);
        if (!known) {
            wxGCDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, font);
            return;
        }
        TextMeasures::Extent extent;
        const auto found = known->extents.find(text);
        if (found != known->extents.end()) {
            extent = found->second;
        } else {
            wxGCDCImpl::DoGetTextExtent(text, &extent.width, &extent.height, &extent.descent, &extent.externalLeading,
                                        font);
            known->extents.emplace(text, extent);
            measures.Added();
        }
        if (width) *width = extent.width;
        if (height) *height = extent.height;
        if (descent) *descent = extent.descent;
        if (externalLeading) *externalLeading = extent.externalLeading;
    }

    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        TextMeasures::FontMeasures* known = Measures(m_font);
        if (!known) return wxGCDCImpl::DoGetPartialTextExtents(text, widths);
        const auto found = known->partialExtents.find(text);
        if (found != known->partialExtents.end()) {
            widths = found->second;
            return true;
        }
        if (!wxGCDCImpl::DoGetPartialTextExtents(text, widths)) return false;
        known->partialExtents.emplace(text, widths);
        measures.Added();
        return true;
    }

    // The toolkit makes a font of the graphics context afresh on every
    // change of font or colour, and asks the display for its resolution each
    // time (a round trip to the display server): a layout changes font at
    // every run. The fonts made are kept for this context's life.
    void SetFont(const wxFont& font) override
    {
        m_font = font;
        if (m_graphicContext) m_graphicContext->SetFont(GraphicsFont(font, m_textForegroundColour));
    }

    void SetTextForeground(const wxColour& colour) override
    {
        // As the toolkit's own context: an invalid colour is ignored (a font
        // cannot be made in it).
        if (!colour.IsOk()) return;
        wxDCImpl::SetTextForeground(colour);
        if (m_font.IsOk() && m_graphicContext)
            m_graphicContext->SetFont(GraphicsFont(m_font, m_textForegroundColour));
    }

    // The resolution the measures are taken at (the toolkit asks the display).
    wxSize GetPPI() const override
    {
        return ppi.x > 0 && ppi.y > 0 ? ppi : wxGCDCImpl::GetPPI();
    }

private:
    struct MadeFont {
        wxFont font;
        wxColour colour;
        wxGraphicsFont made;
    };

    wxGraphicsFont GraphicsFont(const wxFont& font, const wxColour& colour)
    {
        if (!font.IsOk()) return wxNullGraphicsFont;
        for (const MadeFont& known : madeFonts)
            if (known.colour == colour && SameFont(known.font, font)) return known.made;
        if (madeFonts.size() >= TextMeasures::MAX_FONTS) madeFonts.clear();
        madeFonts.push_back({font, colour, m_graphicContext->CreateFont(font, colour)});
        return madeFonts.back().made;
    }

    // The measures of `font` on this surface; null without a font.
    TextMeasures::FontMeasures* Measures(const wxFont& font) const
    {
        if (!font.IsOk()) return nullptr;
        measures.UseSurface(m_userScaleX, m_userScaleY, m_contentScaleFactor, ppi);
        return &measures.For(font);
    }

    TextMeasures& measures;
    wxSize ppi;
    std::vector<MadeFont> madeFonts;
};

}  // namespace

size_t TextMeasures::TextHash::operator()(const wxString& text) const
{
    return std::hash<std::basic_string_view<wxStringCharType>>()(std::basic_string_view<wxStringCharType>(text.wx_str(), text.length()));
}

void TextMeasures::UseSurface(double scaleX, double scaleY, double contentScale, const wxSize& ppi)
{
    if (scaleX == surfaceScaleX && scaleY == surfaceScaleY && contentScale == surfaceContentScale &&
        ppi == surfacePpi)
        return;
    Clear();
    surfaceScaleX = scaleX;
    surfaceScaleY = scaleY;
    surfaceContentScale = contentScale;
    surfacePpi = ppi;
}

TextMeasures::FontMeasures& TextMeasures::For(const wxFont& font)
{
    // The fonts that a layout hands over share their data: a comparison of
    // the shared data finds them before a comparison of what they describe.
    if (lastUsed && lastUsed->font.IsSameAs(font)) return *lastUsed;
    for (const auto& known : fonts) {
        if (known->font.IsSameAs(font)) return *(lastUsed = known.get());
    }
    for (const auto& known : fonts) {
        if (SameFont(known->font, font)) return *(lastUsed = known.get());
    }
    if (fonts.size() >= MAX_FONTS) {
        fonts.clear();
        texts = 0;
    }
    fonts.push_back(std::make_unique<FontMeasures>());
    fonts.back()->font = font;
    return *(lastUsed = fonts.back().get());
}

void TextMeasures::Added()
{
    if (++texts > MAX_TEXTS) Clear();
}

void TextMeasures::Clear()
{
    // The font entries stay (a caller may hold one); what they measured goes.
    for (const auto& known : fonts) {
        known->charHeight = -1;
        known->charWidth = -1;
        known->extents.clear();
        known->partialExtents.clear();
    }
    texts = 0;
}

MeasuringDC::MeasuringDC(wxGraphicsContext* context, TextMeasures& measures, const wxSize& ppi)
    : wxDC(new MeasuringDCImpl(this, context, measures, ppi))
{
}
