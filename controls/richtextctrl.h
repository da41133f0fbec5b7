#pragma once
// RichTextCtrl: the output view of chat and log text. Lines are appended in
// a colour of their own, with an optional sender prefix, every suit symbol
// in its suit colour, and the chat links inside the text (0x02 "$" user
// 0x02, 0x02 "@" table 0x02, 0x02 "#" target "#" text 0x02) shown as
// coloured link runs whose URL is the link target, so that the owner gets a
// wxEVT_TEXT_URL with "$user", "@table" or "#target". The view keeps at most
// `lineLimit` lines (310 by default, 0: no limit), trimming ten of the
// oldest at a time, follows new lines to the bottom unless the user has
// scrolled away, and, with resume seconds set, follows again that many
// seconds after the user's last scroll upwards. Where the view is editable
// it offers the suit-symbol typing of TextCtrl.
#include <wx/richtext/richtextctrl.h>

#include "controls/measuringdc.h"

#include <functional>
#include <vector>

class wxTimer;

// One run of a chat text: plain text (empty target) or a link.
struct ChatTextPart {
    wxString text;
    wxString target;
};

// Cuts a text at its chat links. A table link's shown text is the table
// name passed through `tableLabel`; a 0x02 that starts no link shows as "#";
// a link without its closing 0x02 is kept as plain text.
std::vector<ChatTextPart> SplitChatLinks(const wxString& text,
                                         const std::function<wxString(const wxString&)>& tableLabel);

class RichTextCtrl : public wxRichTextCtrl {
public:
    enum { ID_RESUME_TIMER = 565, DEFAULT_LINE_LIMIT = 310, TRIM_LINES = 10 };

    RichTextCtrl();
    RichTextCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = wxTextCtrlNameStr);
    ~RichTextCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxRE_MULTILINE, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxTextCtrlNameStr);

    // Appends a line (a new paragraph after existing text): the prefix, when
    // not empty, in the colour of user kind 5 followed by "> ", then the text
    // in `colour`. A text longer than a whole message (a prefix longer than
    // a title) is shown cut, ended with an ellipsis. A selection the user made survives. Appended lines and
    // the trimming they cause are not kept for undo.
    void AppendLine(const wxString& text, const wxColour& colour, const wxString& prefix = wxEmptyString);

    // Several lines with one layout and one repaint, leaving the same text
    // as appending them one by one: only the lines that the line limit
    // would keep are written at all.
    struct Line {
        wxString text;
        wxColour colour;
        wxString prefix;
    };
    void AppendLines(const std::vector<Line>& lines);
    // Queues a line; the queue is appended in one go (AppendLines) as soon
    // as the event loop runs again, or by FlushLines. A burst of lines that
    // arrives in one read thus costs one layout.
    void QueueLine(const wxString& text, const wxColour& colour, const wxString& prefix = wxEmptyString);
    void FlushLines();
    size_t GetQueuedLineCount() const { return queued.size(); }
    // How many of the oldest lines the line limit removes when `added` lines
    // are appended one by one to `existing` lines (at least one line stays).
    static size_t LinesTrimmed(size_t existing, size_t added, int limit);
    // Writes at the caret with every suit symbol in its suit colour.
    void WriteText(const wxString& text) override;
    void WriteSymbol(wxUniChar symbol);
    // Writes at the caret with the chat links as link runs.
    void WriteTextWithLinks(const wxString& text);
    // Replaces the whole text and marks it as not changed by the user.
    void SetValue(const wxString& value) override;
    // A box with a LimitedText copies the whole value behind its ellipsis
    // (LimitedText::CopiedWhole); the menu and the keys come here.
    void Copy() override;
    void Cut() override;
    // Undo and redo keep its LimitedText's ellipsis (LimitedText::Undone);
    // the menu and the keys come here too.
    void Undo() override;
    void Redo() override;

    // on: follow the bottom now; off: stop following, and follow again after
    // the resume seconds when they are not 0. A seconds value of 0 or more
    // replaces the resume seconds.
    void SetAutoScroll(bool on, int seconds = -1);
    bool IsAutoScroll() const { return autoScroll; }
    int GetResumeSeconds() const { return resumeSeconds; }
    bool IsResumeTimerRunning() const;

    void ColourSuitSymbols(long from, long to);
    // The window font with default colours for the whole text and as the
    // default style; suit symbols coloured again.
    void ResetStyle();
    // The window's current font for the whole text and as the default style.
    void ApplyFont();
    // One line per font size index 0-6 showing the sizes with the four suit
    // symbols (the "symbols" chat command).
    void ShowFontTest();

    int lineLimit = DEFAULT_LINE_LIMIT;

    // Laying out asks the resolution for every paragraph, and the toolkit's
    // window DC asks the display each time (a round trip on X). A layout
    // therefore measures on a graphics context of the window, whose
    // resolution comes from GetDPI, asked of the display once per layout,
    // and keeps what it measured (text extents per font and text) for the
    // next layout: a new line measures only its own new texts.
    bool LayoutContent(bool onlyVisibleRect = false) override;
    wxSize GetDPI() const override;
    void DoLayoutBuffer(wxRichTextBuffer& buffer, wxDC& dc, wxRichTextDrawingContext& context, const wxRect& rect,
                        const wxRect& parentRect, int flags) override;

    // The view keeps a picture of what it shows. A paint copies the picture
    // to the window and draws into it only what changed since the last
    // paint: the areas passed to Refresh, a pixel wider on each side (the
    // caret draws half a pen beyond its rectangle), and, after a scroll, the
    // strip that the scroll uncovered (the toolkit invalidates the whole
    // window on every scroll, so a new line at the bottom would otherwise
    // draw every visible line again). While the caret shows, a paint draws
    // everything.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // Placing the caret measures the text of its line again. While the
    // caret is hidden (the view has not the focus), new lines leave it to
    // be placed when the view gets the focus and shows it.
    void PositionCaret(wxRichTextParagraphLayoutBox* container = nullptr) override;

protected:
    void OnTimer(wxTimerEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnPaint(wxPaintEvent& event);
    // The toolkit's own, which puts a selection in the X primary selection;
    // a box with a LimitedText puts the whole value behind its ellipsis
    // there (LimitedText::SelectedWhole).
    void OnLeftPress(wxMouseEvent& event);
    void OnLeftRelease(wxMouseEvent& event);

private:
    void Init();
    void FollowBottom();
    void StopFollowing();
    void ScrollToEnd();
    void WriteLink(const wxString& shown, const wxString& target);

    void WriteLine(const Line& line);
    // Lays out the paragraphs that AppendLines added (merged and counted
    // already) after a layout of the others.
    void LayoutNewLines();
    // Draws the content into the picture where `area` (client coordinates)
    // says, as it would be drawn on `window`.
    void DrawIntoPicture(const wxRegion& area, wxDC& window);
    // The content moved by `dy` pixels inside the buffer (old lines removed
    // above it): the picture shows the same pixels one scroll position on.
    void ContentMoved(int dy);

    bool autoScroll = true;
    int resumeSeconds = 0;
    std::vector<Line> queued;
    bool flushPending = false;
    wxTimer* resumeTimer = nullptr;
    wxSize layoutDpi;  // the resolution while a layout runs, else unset
    TextMeasures layoutMeasures;  // what layouts measured
    wxSize laidOutDpi;            // the resolution of the last layout
    TextMeasures drawMeasures;    // what drawing the picture measured
    int laidOutWidth = -1;  // the client width of the last layout
    wxBitmap picture;       // what the window shows, when valid
    wxBitmap spare;         // the picture's next state while it scrolls
    wxPoint pictureOrigin;  // the content point at the picture's top left
    wxRegion stale;         // content areas to draw again (content coordinates)
    bool allStale = true;   // the whole picture is to be drawn again
    bool followingNewLines = false;  // AppendLines lays out and scrolls
    bool layingOutNewLines = false;  // AppendLines lays out only its new paragraphs
    bool caretUnplaced = false;      // the hidden caret waits to be placed
    bool paintedByToolkit = true;    // the last paint was the toolkit's, not the picture

    wxDECLARE_EVENT_TABLE();
};
