/*
 * Acts as the user who answers message boxes and checks what the server received and the program
 * logged. A check first hands its condition to ShownWithin, then reads the frames anew for the
 * details, and a failure carries State(). Actions go through the desktop once the box has settled
 * or the log has told of it. Counts such as `before` in Answered must be read ahead of the action,
 * or an older event passes for the new one.
 */
#include "support/boxusers.h"

#include "support/e2esetup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

namespace {
constexpr int CMD_CHAT = 2;

// Takes off spaces alone, not tabs or line ends: " hi " has its first other character at 1 and its
// last at 2, so substr(1, 2) gives "hi".
std::string Trimmed(const std::string& t)
{
    const std::size_t first = t.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : t.substr(first, t.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::string BoxUser::State() const
{
    return Describe(server, program);
}

int BoxUser::Count(const std::string& line) const
{
    // One copy of the log, so that the positions found stay valid while the program writes on.
    const std::string log = program.Log();
    int count = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

int BoxUser::CountOf(int code) const
{
    int count = 0;
    for (const Frame& f : server.Received())
        count += f.code == code;
    return count;
}

BoxUser::Frame BoxUser::LastOf(int code) const
{
    Frame last;
    for (const Frame& f : server.Received())
        if (f.code == code)
            last = f;
    return last;
}

std::vector<BoxUser::Frame> BoxUser::ChatLines(const std::string& text) const
{
    std::vector<Frame> lines;
    // The size check lets LineSent read fields 0 to 2 without asking again.
    for (const Frame& f : server.Received())
        if (f.code == CMD_CHAT && f.fields.size() >= 3 && Trimmed(f.fields[1]) == Trimmed(text))
            lines.push_back(f);
    return lines;
}

::testing::AssertionResult BoxUser::LineSent(const std::string& text, const std::string& to) const
{
    if (!ShownWithin([&] { return !ChatLines(text).empty(); }))
        return ::testing::AssertionFailure() << "no line '" << text << "'" << State();
    const std::vector<Frame> lines = ChatLines(text);
    if (lines.size() != 1)
        return ::testing::AssertionFailure() << lines.size() << " lines '" << text << "'" << State();
    // Field 2 is the target. Field 0 has to be "0" only when a target is named; for the main chat
    // it is not looked at.
    if (lines[0].fields[2] != to || (!to.empty() && lines[0].fields[0] != "0"))
        return ::testing::AssertionFailure() << "'" << text << "' went to " << lines[0].text << State();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoxUser::Answered(int code, const std::vector<std::string>& fields, int before) const
{
    // With two such answers before the action, `before` is 2 and the third ends the wait; LastOf
    // then takes the newest.
    if (!ShownWithin([&] { return CountOf(code) > before; }))
        return ::testing::AssertionFailure() << "no answer " << code << State();
    const Frame answer = LastOf(code);
    if (answer.fields != fields)
        return ::testing::AssertionFailure() << "the answer was " << answer.text << State();
    return ::testing::AssertionSuccess();
}

void BoxUser::TypeSlowly(const std::string& text) const
{
    for (char c : text) {
        // Desktop::Type looks a character up as a key name, and a newline is none.
        if (c == '\n')
            desktop.Key("Return");
        else
            desktop.Type(std::string(1, c));
        std::this_thread::sleep_for(60ms);
    }
}

int BoxUser::Scale()
{
    const char* given = std::getenv("GDK_SCALE");
    // Unset gives 1; text that is no number reads as 0 and is raised to 1.
    return given ? std::max(1, std::atoi(given)) : 1;
}

::testing::AssertionResult BoxUser::ClickDefault(Desktop::Window box) const
{
    const std::string log = program.Log();
    // The last such line belongs to the newest box, so `box` has to be that one.
    const std::size_t at = log.rfind(boxlog::kShown);
    int x = 0, y = 0;
    if (at == std::string::npos ||
        std::sscanf(log.c_str() + at, "A message box came by itself (its default button at %d,%d", &x, &y) != 2)
        return ::testing::AssertionFailure() << "no default button told" << State();
    if (!box || desktop.SettledFrame(box).width <= 0)
        return ::testing::AssertionFailure() << "the box never settled" << State();
    const Desktop::Rect area = desktop.ClientRect(box);
    // Told at 120,80 with scale 2 and a client area at 300,200, the click lands on 540,360.
    desktop.Click(area.x + x * Scale(), area.y + y * Scale());
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoxUser::ClickText(Desktop::Window box) const
{
    if (!desktop.ClickText(box))
        return ::testing::AssertionFailure() << "the box '" << desktop.Title(box) << "' never settled" << State();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoxUser::AltTabAndReturn(Desktop::Window box, int shown) const
{
    // Counted before the switch, so that the wait below asks for a new turn and not an earlier
    // one.
    const int turns = Count(boxlog::kTurned);
    if (!program.WaitForLog(boxlog::kLongInSight, 20s, shown))
        return ::testing::AssertionFailure() << "the box was never a second in sight" << State();
    desktop.WindowSwitch();
    if (!desktop.WaitActive(box))
        return ::testing::AssertionFailure()
               << "the window switch did not reach the box; active: " << desktop.Title(desktop.Active()) << State();
    if (!program.WaitForLog(boxlog::kTurned, 20s, turns + 1))
        return ::testing::AssertionFailure() << "no turn to the box" << State();
    desktop.Key("Return");
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoxUser::TurnTo(Desktop::Window window) const
{
    const char* manager = std::getenv("MANAGER");
    if (manager && std::string(manager) == "i3") {
        const std::string command = "i3-msg -q '[id=" + std::to_string(window) + "] focus' >/dev/null";
        if (std::system(command.c_str()) != 0)
            return ::testing::AssertionFailure() << "i3 took no command" << State();
    } else if (!desktop.GiveKeyboard(window)) {
        return ::testing::AssertionFailure() << "the window took no keyboard" << State();
    }
    // The ping comes after the focus change, so its answer means the program has read that too.
    if (!desktop.WaitActive(window) || !desktop.PingAnswered(window))
        return ::testing::AssertionFailure() << "active: " << desktop.Title(desktop.Active()) << State();
    return ::testing::AssertionSuccess();
}

bool BoxUser::ClickInto(Desktop::Window window, Desktop::Window box) const
{
    const Desktop::Rect area = desktop.ClientRect(window);
    // With box 0 the rectangle is empty and covers no point: the first corner is taken.
    const Desktop::Rect covered = box ? desktop.FrameRect(box) : Desktop::Rect{};
    // A tenth inwards: an area of 800 by 600 at 100,50 has its upper left point at 180,110.
    const int inX = area.width / 10, inY = area.height / 10;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{area.x + inX, area.Bottom() - inY},
                                                               {area.Right() - inX, area.Bottom() - inY},
                                                               {area.Right() - inX, area.y + inY},
                                                               {area.x + inX, area.y + inY}}) {
        if (x >= covered.x && x < covered.Right() && y >= covered.y && y < covered.Bottom())
            continue;
        desktop.Click(x, y);
        return true;
    }
    return false;
}

bool BoxUser::Gone(Desktop::Window window) const
{
    return ShownWithin([&] {
        // TopLevels leaves out unmapped windows, so a hidden window counts as gone too.
        const std::vector<Desktop::Window> shown = desktop.TopLevels();
        return std::find(shown.begin(), shown.end(), window) == shown.end();
    });
}
