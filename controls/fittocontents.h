#pragma once
// The size of a small window fitted to its contents. The toolkit learns how
// large the desktop frames a window only once it has framed one of that
// kind; a window sized before then by hand (fitted, then its size made the
// least) keeps its whole size when the frame turns out larger and squeezes
// its contents. Fitted here, by its sizer, the window is fitted again once
// it is framed, so the first window of a kind in a session opens as whole
// as the ones after it.
class wxTopLevelWindow;
class wxWindow;

// Sizes `window` to what its sizer asks for and makes that its least size.
// A window without a sizer is left as it is.
void FitToContents(wxTopLevelWindow* window);

// While the desktop frames a window, the toolkit may report for a moment a
// client area lower than the window's contents (sized for the frame of
// another kind of window, or for none), and a desktop that holds windows to
// its own sizes (a tiling one, a low screen) gives one less for good. Laid
// out there, controls would get less than they need, which GTK reports as a
// failed size assertion (a notebook's tabs). Lays the window's sizer out at
// its client size, or at what the sizer asks for where that is larger (the
// rest lies beyond the window's edge); false for a window without a sizer.
// For a window's Layout(): every size event lays the window out so, and
// goes on to the window's other size handlers.
bool LayOutNoSmallerThanContents(wxWindow* window);
