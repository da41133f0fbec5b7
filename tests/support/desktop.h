#pragma once
// The X display of an end-to-end test seen as a user's desktop: a window
// manager (openbox) started for this display alone, the program's windows as
// the manager stacks, frames and focuses them, and the user's keyboard (the
// display's test extension, loaded at run time when present).
//
// Every wait is bounded (the bounds of waits for the program scaled for the
// build in use: support/patience.h). Without a display Available() says so;
// StartWindowManager() says why a manager did not start (openbox not
// installed, another manager holding the screen, openbox ending or not
// answering in time): a test skips only where openbox is not installed and
// fails otherwise (tests/support/requiremanager.h).
//
// Keys and clicks come back once the program they went to has read them
// (and, when a window manager runs, once the manager has handled them: a
// click that gives another window the keyboard has done so before the next
// key). The program is the one the test acts on (ProgramRunner::ActedOn),
// whose own windows must answer: another program's answer says nothing of
// it. That barrier is the same with and without a manager; when it cannot
// be had (no window of the program answers pings, or none answers in time)
// the test fails there, for the action may have been lost.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

// Sends the window manager's ping to `window` on `display` and waits for the
// answer that its program gives as it reads the ping (every earlier event
// read, too); `pump` runs between looks (the test's own loop, where the
// program is this process). False when no answer came in time.
bool AnswersPing(_XDisplay* display, unsigned long window, long stamp, const std::function<void()>& pump,
                 std::chrono::milliseconds timeout);

class Desktop {
public:
    // An X window id (the X headers stay out of the tests: their macros
    // clash with GoogleTest).
    using Window = unsigned long;

    struct Rect {
        int x = 0, y = 0, width = 0, height = 0;
        int Right() const { return x + width; }
        int Bottom() const { return y + height; }
        // Wholly within `outer`.
        bool Inside(const Rect& outer) const
        {
            return x >= outer.x && y >= outer.y && Right() <= outer.Right() && Bottom() <= outer.Bottom();
        }
        // "x,y widthxheight", for failure messages.
        std::string Describe() const
        {
            return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
                   std::to_string(height);
        }
    };
    // What the manager's frame adds around a window's own area.
    struct Extents {
        int left = 0, right = 0, top = 0, bottom = 0;
    };

    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool Available() const { return display_ != nullptr; }
    // Starts openbox on this display and waits until it manages windows;
    // false, with the reason in `why`, when it does not.
    bool StartWindowManager(std::chrono::milliseconds timeout = std::chrono::seconds(15), std::string* why = nullptr);
    // openbox can be started (it is on the PATH).
    static bool WindowManagerInstalled();
    // A window manager runs on the display (this one's or another's).
    bool ManagerRuns() const;

    // The managed top-level windows, bottom to top.
    std::vector<Window> Stacking() const;
    // The programs' shown top-level windows, bottom to top: those the
    // manager manages when one runs, else the root's shown children.
    std::vector<Window> TopLevels() const;
    std::string Title(Window window) const;
    // The window asks for the user's attention (its urgency hint: the
    // desktop marks it in its taskbar).
    bool Urgent(Window window) const;
    // The window lets the manager give it the keyboard (its input hint, true
    // where it sets none).
    bool TakesKeyboard(Window window) const;
    // A managed, shown window whose title equals the text (exact) or starts
    // with it; the topmost such window; 0 when none.
    Window Find(const std::string& title, bool exact = true) const;
    Window WaitFor(const std::string& title, bool exact = true,
                   std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
    // Waits until no shown window has the title; true when it is gone.
    bool WaitGone(const std::string& title, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The window the manager has given the keyboard (0: none).
    Window Active() const;
    bool WaitActive(Window window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The shown top-level window that holds the display's keyboard focus,
    // where the user's keys go whatever the manager shows active (0: none
    // of them).
    Window KeyboardIn() const;
    // Whether `upper` is stacked above `lower`.
    bool StackedAbove(Window upper, Window lower) const;
    // The top-level window the user sees at the screen point: the client
    // window (the one the manager manages) of the topmost shown child of
    // the root that holds the point, as the display stacks them now, a
    // manager's frame standing for the window in it; 0 where none is (the
    // root, or a window no manager manages: a menu, a tooltip).
    Window WindowAt(int x, int y) const;

    // Round trips: a wait for a condition the other side makes true, never
    // for a time. `pump` runs the program's own event loop meanwhile when
    // the program is this process (a window manager test); an end-to-end
    // test leaves it empty.
    using Pump = std::function<void()>;
    // The program that owns the window has read every event the display
    // sent it before: its toolkit answers the manager's ping as it reads it.
    bool PingAnswered(Window window, const Pump& pump = {},
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The window manager has handled everything that reached it before (a
    // move the program asked for included): it answers a request for the
    // frame of a window of the test's own.
    // (A manager that frames no window, i3, answers its own sync request.)
    bool ManagerCaughtUp(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The manager frames windows (it tells their frames' extents).
    bool ManagerFramesWindows() const;
    // Holds the window manager this Desktop started still (stopped: it
    // handles nothing meanwhile, as a desktop far behind) until
    // ResumeManager; false where it started none.
    bool PauseManager() const;
    bool ResumeManager() const;
    // The program the keys and clicks go to has read every event the
    // display sent it before: a ping answered by one of its shown top-level
    // windows (TopLevels: found through the manager's client list when a
    // manager runs, through the root's children when none does), the program
    // being the one the test acts on (ProgramRunner::ActedOn; its windows
    // known by their _NET_WM_PID). When the test started no program and the
    // program is this process (a window manager test), its loop reads them
    // when the test runs it: true, nothing asked. False, with the reason in
    // `why`, when no program is acted on, no window of it answers pings or
    // none answered in time.
    bool ProgramCaughtUp(std::chrono::milliseconds timeout = std::chrono::seconds(10),
                         std::string* why = nullptr) const;
    // The window's frame once the manager and the program are done placing
    // it: shown and framed, and the same before and after a round trip
    // through both (the program may move a window the manager has just
    // framed, the manager then moves the frame); empty when it never
    // settles.
    Rect SettledFrame(Window window, const Pump& pump = {},
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    Rect Screen() const;
    // The window's own area and, with the manager's frame, its whole extent
    // on the screen.
    Rect ClientRect(Window window) const;
    Extents FrameExtents(Window window) const;
    Rect FrameRect(Window window) const;
    // The window's frame as the display has it: the root's child that holds
    // the window (the manager's frame, its title bar and borders included,
    // whether or not the manager tells its extents; the window itself where
    // none frames it).
    Rect DrawnFrame(Window window) const;

    // Where the desktop first shows windows: once started, the watch keeps
    // for each of the screen's top-level windows (the manager's frames when
    // one runs) where it stood when it was first mapped.
    void WatchFirstShows();
    // Where the desktop first showed the window since the watch started:
    // its frame (or itself without a manager) as it was mapped; empty when
    // not seen.
    Rect FirstShown(Window window) const;

    // What the close box of the window's title bar sends.
    void Close(Window window) const;
    // The desktop's own resize of the window (as the user's drag of its
    // border ends): the manager gives the window's own area this size, in
    // the display's pixels, where it stands.
    void Resize(Window window, int width, int height) const;
    // The same with a move (as the user's drag of its title bar and border
    // ends): the frame's top-left corner at x, y (the window's own gravity,
    // north-west for the toolkit's), the window's own area this size.
    void MoveResize(Window window, int x, int y, int width, int height) const;

    // The keyboard: keys go to the window that has the keyboard.
    bool CanType() const { return input_.Available(); }
    // Gives the window the keyboard as a user's click would where no window
    // manager does it, and waits until the program has read that it has it;
    // false when it did not get it or the program did not read it in time.
    bool GiveKeyboard(Window window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // A key by its X name ("Return", "Escape", "Tab", "a"), with Control,
    // Shift or Alt held when asked.
    void Key(const std::string& name, bool control = false, bool shift = false, bool alt = false) const;
    // The same by its X key symbol (XK_Return).
    void KeySymbol(unsigned long symbol, bool control = false, bool shift = false, bool alt = false) const;
    // The user brings the window to the front and gives it the keyboard
    // through the desktop's own list of windows (a taskbar's or a pager's
    // button: its request to activate the window), and waits until the
    // manager has done so and the program has read it; false when not.
    bool BringToFront(Window window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The same request alone, once the manager has handled it: whether the
    // window then keeps the keyboard is the program's to say.
    bool AskToActivate(Window window, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // The desktop's window switch as a hand makes it: Alt held, Tab pressed
    // once the manager has seen Alt, Alt let go once it has begun the
    // switch (the manager takes the keyboard for it); read by the program.
    // Under i3 (MANAGER=i3), which has no Alt+Tab, its own key from tiled
    // to floating windows, Alt+space (tests/support/ondisplay binds it as
    // i3's shipped configuration does).
    void WindowSwitch() const;
    // Lower-case letters, digits and blanks.
    void Type(const std::string& text) const;
    // A left click at the screen point (the pointer: the display's test
    // extension, as the keys).
    void Click(int x, int y) const;
    // A left click on the window's text, away from its buttons (its upper
    // left), once its frame has settled (SettledFrame: the program and the
    // manager have done what either asked of the other); false, and no
    // click, when it never did.
    bool ClickText(Window window) const;
    // Two left clicks at the screen point, close enough for a double click.
    void DoubleClick(int x, int y) const;
    // The parts of a drag, as the user's hand makes them: the pointer moved
    // to the screen point, the left button pressed or released where it
    // is. Each is sent, nothing more: the test runs its own loop to read it
    // (the program is this process).
    void MovePointer(int x, int y) const;
    void LeftButton(bool down) const;
    // The mouse wheel turned with the pointer at the screen point: notches
    // towards the user (down) when positive, away (up) when negative.
    void Wheel(int x, int y, int notches) const;
    // The colour drawn at the screen point, as 0xRRGGBB (-1 off the screen).
    long Pixel(int x, int y) const;

    // Pop-up windows shown (menus, drop-down lists): those the manager does
    // not frame. Waits until at least `count` are shown; true when they are.
    int Popups() const;
    bool WaitPopups(int count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // A menu command by its keys: Alt with the menu's letter, then the
    // letters of the items, each once the menu it belongs to is shown; false
    // when a menu did not open.
    bool MenuPath(const std::string& letters) const;

    // A plain window of another program (the test's own), shown and given
    // the keyboard by the manager; destroyed with the Desktop.
    Window OpenOtherWindow(const std::string& title, int width = 500, int height = 400);

private:
    // The display's test extension, loaded at run time when present.
    struct TestInput {
        TestInput();
        ~TestInput();
        TestInput(const TestInput&) = delete;
        TestInput& operator=(const TestInput&) = delete;
        bool Available() const { return key && motion && button; }
        void* library = nullptr;
        int (*key)(_XDisplay*, unsigned int, int, unsigned long) = nullptr;
        int (*motion)(_XDisplay*, int, int, int, unsigned long) = nullptr;
        int (*button)(_XDisplay*, unsigned int, int, unsigned long) = nullptr;
    };

    unsigned long Intern(const char* name) const;
    std::vector<unsigned long> Cardinals(Window window, const char* property, unsigned long type) const;
    // After keys or clicks: the manager (when one runs) and the program have
    // handled and read them; the test fails, naming the action, when not.
    void ActionDone(const char* action) const;
    // One or two left clicks at the screen point (a single click's release
    // once the manager has let its press through: it holds the pointer on
    // a press on a window it may focus or raise).
    void Clicks(int x, int y, int count) const;

    _XDisplay* display_ = nullptr;
    pid_t manager_ = -1;
    TestInput input_;
    std::vector<Window> own_;
    mutable Window probe_ = 0;  // asks the manager for its frame extents
    // The first-show watch: a connection of its own that hears of the
    // root's children, where each stands now, and where each was mapped.
    _XDisplay* watch_ = nullptr;
    mutable std::map<Window, Rect> standing_;
    mutable std::map<Window, Rect> firstShown_;
};
