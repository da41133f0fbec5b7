/*
 * Turns a stored geometry text into numbers and back, and works out where a restored window goes.
 * Parse holds the position and size to ranges first, so the sums in the clamp functions work on
 * screen-sized numbers. ClampPosition moves a window whose size is already settled, while
 * ClampSizeAndPosition fits the stored size too. Both fall back on the window's present place when
 * the entry has no position.
 */
#include "app/geometryentry.h"

#include "app/settingnumbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Reads a whole field as a decimal number.
bool ParseLong(const std::string& text, long& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand.
    if (*begin == '+') ++begin;
    long parsed = 0;
    auto [ptr, ec] = std::from_chars(begin, end, parsed);
    // A number with other text behind it ("12px") or too large for a long is refused, and `value`
    // stays untouched.
    if (ec != std::errc() || ptr != end) return false;
    value = parsed;
    return true;
}
}  // namespace

GeometryEntry GeometryEntry::Parse(const wxString& text, const wxString& name) {
    GeometryEntry entry;
    long* fields[5] = {&entry.x, &entry.y, &entry.width, &entry.height, &entry.flags};
    const std::string s = text.utf8_string();
    size_t start = 0;
    // `start` may equal the length: after "10;20;" the third field is empty and keeps its default.
    for (int i = 0; i < 5 && start <= s.size(); ++i) {
        size_t stop = s.find(';', start);
        if (stop == std::string::npos) stop = s.size();
        long value = 0;
        std::string field = s.substr(start, stop - start);
        // Surrounding blanks are tolerated; anything else keeps the default.
        field.erase(0, field.find_first_not_of(" \t"));
        // For a field of blanks only, the erase above has emptied it; npos + 1 is then 0, which is
        // valid here.
        field.erase(field.find_last_not_of(" \t") + 1);
        if (ParseLong(field, value)) *fields[i] = value;
        if (stop == s.size()) break;
        start = stop + 1;
    }
    // Whatever the file says, what a restore computes with fits a screen.
    const auto field = [&name](const char* what) { return name.empty() ? wxString() : name + " " + what; };
    entry.x = HoldNumber(GEOMETRY_POSITION_RANGE, entry.x, -1, field("x"));
    entry.y = HoldNumber(GEOMETRY_POSITION_RANGE, entry.y, -1, field("y"));
    // -1 already means "not stored", so it skips the range check.
    if (entry.width != -1) entry.width = HoldNumber(GEOMETRY_SIZE_RANGE, entry.width, -1, field("width"));
    if (entry.height != -1) entry.height = HoldNumber(GEOMETRY_SIZE_RANGE, entry.height, -1, field("height"));
    return entry;
}

wxString GeometryEntry::Format() const {
    // Fields that are not stored are written as -1, which Parse reads back as the same.
    const std::string text = std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(width) + ";" +
                             std::to_string(height) + ";" + std::to_string(flags);
    return wxString::FromUTF8(text);
}

wxPoint ClampPosition(const GeometryEntry& entry, const wxSize& windowSize, const wxPoint& present,
                      const wxRect& displays) {
    long x = entry.x;
    long y = entry.y;
    if (!entry.HasPosition()) {
        x = present.x;
        y = present.y;
    }
    const long left = displays.x;
    const long top = displays.y;
    // The right edge is applied before the left, so the left wins when a window is too wide: 1200
    // on a display of 1000 at origin 0 gives x = -200, then 30. The vertical steps work likewise.
    x = std::min<long>(x, left + displays.GetWidth() - windowSize.GetWidth());
    if (x < left + 24) x = left + 30;
    y = std::min<long>(y, top + displays.GetHeight() - windowSize.GetHeight());
    if (y < top) y = top + 30;
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

wxPoint ClampPosition(const GeometryEntry& entry, const wxSize& windowSize, const wxPoint& present,
                      const wxSize& display) {
    return ClampPosition(entry, windowSize, present, wxRect(wxPoint(0, 0), display));
}

wxRect ClampSizeAndPosition(const GeometryEntry& entry, const wxPoint& present, const wxRect& displays) {
    long x = entry.x;
    long y = entry.y;
    long width = entry.width;
    long height = entry.height;
    if (width != -1) {
        if (width < 50) width = -1;
        if (height < 50) height = -1;
    }
    if (!entry.HasPosition()) {
        x = present.x;
        y = present.y;
    }
    const long left = displays.x;
    const long top = displays.y;
    const long dw = displays.GetWidth();
    const long dh = displays.GetHeight();
    width = std::min(width, dw);
    // A size of -1 passes through both cuts unchanged.
    height = std::min(height, dh - 40);
    // The size is cut first, so this limit cannot fall left of the displays. On a width of 1920, a
    // window of 800 stored at 1500 moves to 1120.
    x = std::min(x, left + dw - width);
    y = std::min(y, top + dh - height);
    if (x < left) x = left + 30;
    if (y < top) y = top + 30;
    return wxRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height));
}

wxRect ClampSizeAndPosition(const GeometryEntry& entry, const wxPoint& present, const wxSize& display) {
    return ClampSizeAndPosition(entry, present, wxRect(wxPoint(0, 0), display));
}
