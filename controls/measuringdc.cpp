#include "controls/measuringdc.h"

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <string_view>

namespace {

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

private:
    // The measures of `font` on this surface; null without a font.
    TextMeasures::FontMeasures* Measures(const wxFont& font) const
    {
        if (!font.IsOk()) return nullptr;
        measures.UseSurface(m_userScaleX, m_userScaleY, m_contentScaleFactor, ppi);
        return &measures.For(font);
    }

    TextMeasures& measures;
    wxSize ppi;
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
        if (known->font == font) return *(lastUsed = known.get());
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
