#pragma once
// MainWindowHost: the main window as the application object sees it. The
// application library is built before the main window, so the application
// object never names ClientFrame; the program registers a factory
// (Core::SetMainWindowFactory) that makes the main window, and the
// application object drives it through this interface during start-up.
//
// The main frame has window id 1004 and window name "ClientFrame"; the
// toolkit owns it (it is closed with Destroy). The object behind this
// interface is the frame itself or lives exactly as long as it.
//
// Start-up calls, in this order: the factory (the constructor: makes the
// frame and stores it in `clientFrame`), Init (the second construction
// stage), GetFrame()->Show(), SetMaximizedAtStart, DeleteUpdateFile, Start.
//
// Closing: the user's close asks ConfirmExit (confirmation, log-out,
// geometry, destroying the satellite windows and the frame). A close that
// cannot be vetoed (wxCloseEvent::CanVeto() false: the session ends, or the
// program got SIGTERM/SIGINT, see Core) must close without asking.
#include <functional>

class wxFrame;

class MainWindowHost {
public:
    static constexpr int FRAME_ID = 1004;

    virtual ~MainWindowHost() = default;

    // The main frame.
    virtual wxFrame* GetFrame() = 0;
    // Second construction stage: sound player, receiver and sender,
    // controllers, satellite windows, menus and panels.
    virtual void Init() = 0;
    // Whether the frame was maximised when start-up showed it; the main
    // window restores its splitter position on its first timer tick.
    virtual void SetMaximizedAtStart(bool maximized) = 0;
    // Removes an installer left over from an earlier update.
    virtual void DeleteUpdateFile() {}
    // Timers, then automatic log-on or the log-on dialog.
    virtual void Start() = 0;
    // Closing the main window on the user's request.
    virtual void ConfirmExit() = 0;
};

// Makes the main window (its constructor); null when it cannot be made.
using MainWindowFactory = std::function<MainWindowHost*()>;
