#pragma once
// A plain-text account of what the table view shows, read from its window
// tree: each hand's caption and cards (face or back), the auction list, the
// trick list, the play area, and where on the screen the user's clickable
// cards and the bidding box's buttons are (and whether its explanation has
// the keyboard), and which hands' click lock runs.
// The program writes it to its log after every game event, when a hand's
// click lock ends, when the bidding box shows, moves or goes and when its
// explanation gains or loses the keyboard, if TOLVENMARK_TABLE_TO_LOG=1 is
// set, so that end-to-end tests can follow the table from outside; tests in
// the same process read the same text.
//
// An account is written once what it names is on the screen where it says:
// GTK places and paints a window at its top-level window's next frame, not
// when the program asks, and a click read before then goes to whatever was
// there. A test may click as soon as it reads an account.
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TableController;
class TablePanel;
class wxWindow;

bool TableTraceWanted();
// The account; `placed` (when given) gets every window that it places for a
// click, itself or through the cards it holds: the hands, the quick menu,
// the card choice's Accept button, the bidding box's cells and buttons. The
// bidding box is told while GTK has it mapped.
std::string DescribeTable(const TablePanel& panel, std::vector<const wxWindow*>* placed = nullptr);

// Writes the accounts of one table to the log: the events noted since the
// last account, each as a line "Table after <event>: <account>", once every
// window the account places for a click is mapped where it says and its
// top-level window has been through a frame (laid out and painted) since
// the events. Each line tells the table as its event left it; the last one
// tells it as it is when written, which is where a test clicks, and ends
// with ACT_ON_MARK (a test that reads the log between two lines of the
// accounts written together takes no other).
//
// TOLVENMARK_PAUSE_AFTER_TABLE_LOG=<ms> (for tests) stops the program for
// that long after each account, as a loaded machine may: what a test does
// on reading it is then read by the program before anything else happens.
class TableTrace {
public:
    static constexpr const char* ACT_ON_MARK = "[act on]";

    explicit TableTrace(const TableController& controller);
    ~TableTrace();
    TableTrace(const TableTrace&) = delete;
    TableTrace& operator=(const TableTrace&) = delete;

    void Note(const std::string& event);

private:
    // Asks the top-level windows of the table (the main window, the bidding
    // box when shown) for their next frame.
    void AwaitFrames();
    void FrameDone(int awaitedRound);
    // Whether every window the account places is where it says (else the
    // first that is not, in `unplaced`); the account in `text`.
    bool Placed(std::string& text, const wxWindow** unplaced = nullptr) const;
    void Write(const std::string& text);

    const TableController& controller;
    // The events not yet written, each with the account it left.
    std::vector<std::pair<std::string, std::string>> pending;
    // The frames awaited in this round (a round is asked for again when the
    // windows shown change, and what an earlier one asked for is dropped).
    int round = 0;
    int framesAwaited = 0;
    bool boxAwaited = false;
    // Frames in a row after which a window is still not placed.
    int framesUnplaced = 0;
    static constexpr int UNPLACED_FRAMES_TOLD = 300;
    // Frames still to come hold this; they do nothing once the trace went.
    std::shared_ptr<TableTrace*> self;
};
