#pragma once
// The size of a small window fitted to its contents. The toolkit learns how
// large the desktop frames a window only once it has framed one of that
// kind; a window sized before then by hand (fitted, then its size made the
// least) keeps its whole size when the frame turns out larger and squeezes
// its contents. Fitted here, by its sizer, the window is fitted again once
// it is framed, so the first window of a kind in a session opens as whole
// as the ones after it.
class wxTopLevelWindow;

// Sizes `window` to what its sizer asks for and makes that its least size.
// A window without a sizer is left as it is.
void FitToContents(wxTopLevelWindow* window);

// While the desktop frames a window, the toolkit may report for a moment a
// client area lower than the window's contents (sized for the frame of
// another kind of window, or for none): laid out there, controls get less
// than they need, which GTK reports as a failed size assertion (a notebook's
// tabs). From now on the window is laid out only where its client area
// holds what its sizer asks for; the size events that follow lay it out at
// the size the desktop gives it.
void LayOutOnlyWhenWhole(wxTopLevelWindow* window);
