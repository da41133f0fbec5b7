#pragma once
// UIController: the window tracker of the main window. It keeps the
// non-modal message windows that the program opens for the server or a
// controller, in the order they were opened, so that they can all be closed
// at once when the activity changes or the server logs the user out. A
// window the user closes leaves the list by itself (its destroy event).
// Deleting the tracker unbinds it from every window it still tracks; those
// windows stay usable and close normally later.
#include <functional>
#include <vector>

class wxWindow;
class wxWindowDestroyEvent;
class wxString;

class UIController {
public:
    // main: the parent of ShowMessageOnMain (the main window).
    explicit UIController(wxWindow* main = nullptr) : mainWindow(main) {}
    ~UIController();
    UIController(const UIController&) = delete;
    UIController& operator=(const UIController&) = delete;

    void SetMainWindow(wxWindow* main) { mainWindow = main; }

    // A non-modal message window with these values, tracked and shown; the
    // callback gets the pressed button's flag.
    wxWindow* ShowMessage(const wxString& text, const wxString& caption, wxWindow* parent,
                          std::function<void(int)> callback, int buttons, int defaultButton);
    wxWindow* ShowMessageOnMain(const wxString& text, const wxString& caption, std::function<void(int)> callback,
                                int buttons, int defaultButton);
    // Tracks any window (its destroy event takes it off the list).
    void Track(wxWindow* window);
    // Destroys every tracked window (an activity change).
    void CloseDialogs();
    // Destroys every tracked window (the server's log-out).
    void DestroyAll();

    const std::vector<wxWindow*>& GetWindows() const { return windows; }

    void OnWindowDestroy(wxWindowDestroyEvent& event);

private:
    void DestroyTracked();

    wxWindow* mainWindow;
    std::vector<wxWindow*> windows;
};
