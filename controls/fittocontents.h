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
