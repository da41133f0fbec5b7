// The table on a desktop scaled twice is the table of a desktop of half the
// pixels drawn with twice the pixels: the same layout in window units, every
// card, trick card and suit symbol the same size beside the text, drawn from
// pictures made for the scale.
//
// The comparison runs this program twice more, each on an X display of its
// own (tests/support/ondisplay): on a 1280 x 720 screen, and on a 2560 x 1440
// screen with GDK_SCALE=2. Each run (the scene below) deals a board as a
// game server does (the user's own hand, 'A' for the others, the dummy shown
// after the opening lead), stops in the middle of the first trick with a
// redoubled heart contract, lists the Board Results rows of a played board
// with that contract, shows that board's page with its diagram, and writes
// what it shows: the places of the table's parts, of each card and of the
// hands' captions in window units, and pictures of the table, the rows and
// the page from the screen. The comparison halves the scaled pictures and
// compares every part with the unscaled one, and measures the captions'
// frame lines: a line one pixel wide unscaled is two pixels wide scaled, on
// the same place.
#include "support/tablefixture.h"

#include "app/windows_dpi.h"
#include "controls/labellistbox.h"
#include "support/fakegameserverlog.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
#include "support/gtkdisplay.h"
#include "table/gamedetailowner.h"
#include "table/gamedetailpanel.h"
#include "table/gameinfopanel.h"
#include "table/gameplayedpanel.h"
#include "table/playedboardsowner.h"
#include "table/scoreinfopanel.h"
#include "table/support/playedboards.h"
#include "table/tabledrawing.h"

#include <wx/image.h>
#include <wx/imagpng.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>


namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;
const char* const kOutVariable = "TOLVENMARK_SCALED_TABLE_OUT";

// The table window's size in window units: it fits the smaller screen.
const wxSize kWindow(1200, 640);

class QuietPlayedOwner : public PlayedBoardsOwner, public FakeLoggedOnUser, public FakeServerLink {
public:
    void SelectGame(const CHistory*) override {}
    void ShowGameDetail(const CHistory*) override {}
    void ShowGameDetailRaised(const CHistory*) override {}
    bool IsCompetition() const override { return false; }
};

class QuietDetailOwner : public GameDetailOwner, public FakeLoggedOnUser, public FakeGameServerLog {
public:
    GameLinkPlace GetLinkPlace() const override { return {}; }
    void EditScore(wxWindow*, const CHistory&) override {}
    void ShowIdentity(const std::string&) override {}
};

// A picture of a window as the screen shows it, in the display's pixels.
bool Shoot(const wxWindow& window, const std::string& path)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const double scale = window.GetContentScaleFactor();
    const wxRect rect = window.GetScreenRect();
    const std::string whole = path + ".root.png";
    if (std::system(("import -window root 'png:" + whole + "' 2>/dev/null").c_str()) != 0)
        return false;
    wxImage screen;
    if (!screen.LoadFile(whole, wxBITMAP_TYPE_PNG))
        return false;
    std::remove(whole.c_str());
    const wxRect pixels(static_cast<int>(rect.x * scale), static_cast<int>(rect.y * scale),
                        static_cast<int>(rect.width * scale), static_cast<int>(rect.height * scale));
    if (!wxRect(screen.GetSize()).Contains(pixels))
        return false;
    return screen.GetSubImage(pixels).SaveFile(path, wxBITMAP_TYPE_PNG);
}

// "name x y width height" of a window inside `top`, in window units.
std::string PlaceLine(const std::string& name, const wxWindow* window, const wxWindow& top)
{
    if (!window || !window->IsShownOnScreen())
        return std::string();
    const wxRect rect = window->GetScreenRect();
    const wxPoint origin = top.GetScreenPosition();
    std::ostringstream line;
    line << name << ' ' << rect.x - origin.x << ' ' << rect.y - origin.y << ' ' << rect.width << ' '
         << rect.height << '\n';
    return line.str();
}

// "frame picture name x y width height": the caption of a hand inside `top`,
// in window units.
std::string CaptionLine(const std::string& picture, const std::string& name, const HandPanel* hand,
                        const wxWindow& top)
{
    if (!hand || !hand->IsShownOnScreen())
        return std::string();
    const wxRect caption = hand->GetTitleRect();
    const wxPoint at = hand->GetScreenPosition() + caption.GetPosition() - top.GetScreenPosition();
    std::ostringstream line;
    line << "frame " << picture << ' ' << name << ' ' << at.x << ' ' << at.y << ' ' << caption.width << ' '
         << caption.height << '\n';
    return line.str();
}

// Lets a frame lay out and paint, and the X server draw what it painted
// before the screen is read: the toolkit's connection to the display is
// synchronised (a round trip after every drawing request it sent).
void SettleWindow(wxWindow& window)
{
    for (int i = 0; i < 3; ++i) {
        PumpEvents(3);
        window.Refresh();
        window.Update();
        gtkdisplay::SyncWithDisplay();
    }
}

class ScaledTableScene : public TableFixture {
protected:
    void BeforeTable() override
    {
        // Display scaling as the program decides it at start-up.
        auto layer = MakeDesktopDpiAwareness();
        scaling = DecideDisplayScaling(layer.get(), settings->hiDPI, TheSession().selfScaling);
        settings->hiDPI = scaling.hiDPI;
        TheSession().scaleFactor = scaling.scaleFactor;
        TheSession().selfScaling = scaling.selfScaling;
    }
    void SetUp() override
    {
        TableFixture::SetUp();
        if (scaling.systemDpi > 0)
            fontService->SetDPI(scaling.systemDpi);
        window->SetPosition(wxPoint(0, 0));
        window->SetClientSize(kWindow);
        panel->SetSize(window->GetClientSize());
    }
    void Play(int chair, int rank)
    {
        ASSERT_TRUE(game.MakePlay(Card(chair * 13 + rank), Chair(chair)));
        PumpEvents(1);
    }
    void Settle() { SettleWindow(*window); }

    DisplayScaling scaling;
};

// The scene: runs only as a part of the comparison below.
TEST_F(ScaledTableScene, WrittenForTheComparison)
{
    const char* out = std::getenv(kOutVariable);
    if (!out || !*out)
        GTEST_SKIP() << "run by the comparison with " << kOutVariable;
    const std::string dir = out;

    // South declares four hearts redoubled; West leads, the dummy is shown,
    // North and East follow: South is to play the trick's fourth card.
    NewBoardDealtToUser(S);
    Auction({"4H", "X", "XX", "P", "P", "P"});
    controller->UpdateSeats();
    Play(W, 1);
    ServerShowsHand(N);
    Play(N, 1);
    Play(E, 1);
    Settle();

    // Every card picture covers the card's size in window units, whatever
    // the scale it is drawn at: a fanned card then shows its whole index.
    const double scale = window->GetContentScaleFactor();
    std::ostringstream places;
    places << PlaceLine("table", panel, *panel) << PlaceLine("play", panel->GetPlayArea(), *panel)
           << PlaceLine("info", panel->GetGameInfoPanel(), *panel)
           << PlaceLine("score", panel->GetScoreInfoPanel(), *panel)
           << PlaceLine("auction", panel->GetBiddingPanel(), *panel)
           << PlaceLine("tricks", panel->GetTricksPanel(), *panel);
    for (int chair : {N, E, S, W}) {
        places << PlaceLine(std::string("hand") + Chair(chair).GetLetter(), Hand(chair), *panel)
               << CaptionLine("table", Chair(chair).GetLetter(), Hand(chair), *panel);
        for (CardPanel* card : Hand(chair)->GetShownCards()) {
            const wxRect rect = card->GetRect();
            places << "card " << Chair(chair).GetLetter() << ' ' << card->GetLabel() << ' ' << rect.x << ' '
                   << rect.y << ' ' << rect.width << ' ' << rect.height << '\n';
            // The picture the card draws: of the card's size in window units,
            // made with the pixels of the scale.
            const wxBitmap picture = tabledraw::CardPicture(card->IsFaceShown() ? card->GetCard() : Card(), scale);
            EXPECT_EQ(tabledraw::CardSize(), picture.GetLogicalSize()) << card->GetLabel() << " at scale " << scale;
            EXPECT_EQ(tabledraw::CardSize() * static_cast<int>(scale), picture.GetSize()) << card->GetLabel();
            EXPECT_EQ(tabledraw::CardSize().y, rect.height) << card->GetLabel();
        }
    }
    ASSERT_TRUE(Shoot(*panel, dir + "/table.png"));

    // The Board Results rows of a played board of the same contract.
    window->Hide();
    auto* results = new wxFrame(nullptr, wxID_ANY, "results", wxPoint(0, 0), wxSize(600, 300));
    QuietPlayedOwner owner;
    owner.user.userName = "s";
    auto* played = new GamePlayedPanel(results, wxID_ANY);
    played->SetOwner(&owner);
    played->Clear();
    auto board = MakeBoard(7, 7);
    PlaySpec spec;
    spec.id = 70;
    spec.level = 4;
    spec.strain = 3;
    spec.penalty = 3;
    spec.declarer = S;
    spec.tricks = 10;
    spec.score = 1040;
    AddOwnPlay(*board, spec);
    played->AddOrUpdateBoard(board.get(), true);
    results->SetClientSize(600, 300);
    results->Show();
    SettleWindow(*results);
    places << PlaceLine("results", played->GetList(), *played);
    ASSERT_TRUE(Shoot(*played->GetList(), dir + "/results.png"));
    results->Destroy();
    PumpEvents(3);

    // The board's page: its diagram of the four hands.
    board->SetAllHands(SuitPerSeatDeal());
    auto* detail = new wxFrame(nullptr, wxID_ANY, "board", wxPoint(0, 0), wxSize(600, 600));
    QuietDetailOwner detailOwner;
    detailOwner.user.userName = "s";
    auto* page = new GameDetailPanel(detail, GameDetailPanel::ID_PANEL);
    page->SetOwner(&detailOwner);
    page->ShowGame(board->GetCurrentHistory(), false);
    detail->SetClientSize(600, 600);
    detail->Show();
    SettleWindow(*detail);
    for (int position = gamedetail::TOP; position <= gamedetail::LEFT; ++position) {
        const HandPanel* hand = page->GetHand(static_cast<gamedetail::Position>(position));
        const std::string name = "diagram" + std::to_string(position);
        places << PlaceLine(name, hand, *page) << CaptionLine("detail", name, hand, *page);
    }
    ASSERT_TRUE(Shoot(*page, dir + "/detail.png"));
    page->Clear();
    detail->Destroy();
    PumpEvents(3);

    std::ofstream(dir + "/places.txt") << places.str();
}

// ---- the comparison ---------------------------------------------------------------------

// A part of a picture: the table's parts, the rows, the page's hands; or,
// for the frames, a hand's caption.
struct Place {
    std::string picture;
    std::string name;
    wxRect rect;
};

// The parts of the pictures ("table" is the whole table, no part of it).
std::vector<Place> ReadPlaces(const std::string& text)
{
    std::vector<Place> places;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        if (name == "card" || name == "frame" || name == "table")
            continue;
        const std::string picture = name == "results" ? "results" : name.rfind("diagram", 0) == 0 ? "detail" : "table";
        Place place{picture, name, {}};
        fields >> place.rect.x >> place.rect.y >> place.rect.width >> place.rect.height;
        places.push_back(place);
    }
    return places;
}

// The hands' captions.
std::vector<Place> ReadFrames(const std::string& text)
{
    std::vector<Place> frames;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        Place frame;
        fields >> kind >> frame.picture >> frame.name;
        if (kind != "frame")
            continue;
        fields >> frame.rect.x >> frame.rect.y >> frame.rect.width >> frame.rect.height;
        frames.push_back(frame);
    }
    return frames;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture at half its pixels, each pixel the mean of four.
wxImage Halved(const wxImage& image)
{
    const int w = image.GetWidth() / 2, h = image.GetHeight() / 2;
    wxImage half(w, h);
    const unsigned char* in = image.GetData();
    unsigned char* out = half.GetData();
    const int stride = image.GetWidth() * 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) {
                const unsigned char* p = in + (2 * y) * stride + (2 * x) * 3 + k;
                out[(y * w + x) * 3 + k] = static_cast<unsigned char>((p[0] + p[3] + p[stride] + p[stride + 3] + 2) / 4);
            }
    return half;
}

// The pixels of the area that differ clearly between the pictures: a pixel
// of `a` counts when no pixel of `b` at its place or next to it is
// within 96 of 255 in every channel. Text drawn twice as fine differs at its
// edges by a pixel at most; a picture of another size or place differs over
// its whole area.
long DifferingPixels(const wxImage& a, const wxImage& b, const wxRect& area)
{
    const wxRect inside = area.Intersect(wxRect(a.GetSize())).Intersect(wxRect(b.GetSize()));
    long differing = 0;
    for (int y = inside.y; y <= inside.GetBottom(); ++y)
        for (int x = inside.x; x <= inside.GetRight(); ++x) {
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int bx = x + dx, by = y + dy;
                    if (bx < 0 || by < 0 || bx >= b.GetWidth() || by >= b.GetHeight())
                        continue;
                    near = std::abs(a.GetRed(x, y) - b.GetRed(bx, by)) <= 96 &&
                           std::abs(a.GetGreen(x, y) - b.GetGreen(bx, by)) <= 96 &&
                           std::abs(a.GetBlue(x, y) - b.GetBlue(bx, by)) <= 96;
                }
            differing += !near;
        }
    return differing;
}

// A stretch of dark pixels on a line through a picture: its first pixel,
// counted from the line's start, and its length.
struct Stretch {
    int start;
    int length;
    bool operator==(const Stretch& other) const { return start == other.start && length == other.length; }
};

std::ostream& operator<<(std::ostream& out, const Stretch& run)
{
    return out << run.start << '+' << run.length;
}

// The dark stretches on the `length` pixels from `from`, `step` apart.
std::vector<Stretch> DarkRuns(const wxImage& image, wxPoint from, const wxPoint& step, int length)
{
    std::vector<Stretch> runs;
    for (int i = 0; i < length; ++i, from += step) {
        const bool dark = wxRect(image.GetSize()).Contains(from) && image.GetRed(from.x, from.y) < 96 &&
                          image.GetGreen(from.x, from.y) < 96 && image.GetBlue(from.x, from.y) < 96;
        if (!dark)
            continue;
        if (!runs.empty() && runs.back().start + runs.back().length == i)
            ++runs.back().length;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

// The frame lines of a caption (in window units) as a picture at `scale`
// shows them: across its second row of units, clear of the rounded corners,
// the line between the seat box and the name; down the unit column `down`,
// its top and bottom lines.
struct CaptionLines {
    std::vector<Stretch> across;
    std::vector<Stretch> down;
};

CaptionLines MeasureCaption(const wxImage& image, int scale, const wxRect& caption, int down)
{
    const int inset = 6;
    CaptionLines lines;
    lines.across = DarkRuns(image, wxPoint(caption.x + inset, caption.y + 1) * scale, wxPoint(1, 0),
                            (caption.width - 2 * inset) * scale);
    lines.down = DarkRuns(image, wxPoint(down, caption.y) * scale, wxPoint(0, 1), caption.height * scale);
    return lines;
}

std::vector<Stretch> Doubled(std::vector<Stretch> runs)
{
    for (Stretch& run : runs)
        run = {2 * run.start, 2 * run.length};
    return runs;
}

TEST(ScaledTable, IsTheTableOfHalfThePixelsDrawnWithTwiceThePixels)
{
    if (std::getenv(kOutVariable))
        GTEST_SKIP() << "the scene's own run";
    if (std::system("command -v import >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no picture of the screen (ImageMagick's import)";
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/tolvenmark-scaledtable-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder.data())) << folder;
    const std::string dir = folder;
    // The pictures stay for a look only when a check failed.
    struct RemovedUnlessFailed {
        std::string dir;
        ~RemovedUnlessFailed()
        {
            std::error_code ignored;
            if (!::testing::Test::HasFailure())
                std::filesystem::remove_all(dir, ignored);
        }
    } removed{dir};
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);

    struct Run {
        const char* name;
        const char* screen;
        int scale;
    };
    for (const Run& run : {Run{"scale1", "1280x720x24", 1}, Run{"scale2", "2560x1440x24", 2}}) {
        const std::string out = dir + "/" + run.name;
        ASSERT_EQ(0, std::system(("mkdir -p '" + out + "'").c_str()));
        const std::string command = "env -u DISPLAY NO_AT_BRIDGE=1 SCREEN=" + std::string(run.screen) +
                                    " GDK_SCALE=" + std::to_string(run.scale) + " " + kOutVariable + "='" + out +
                                    "' '" + TOLVEN_ONDISPLAY + "' '" + self +
                                    "' --gtest_filter=ScaledTableScene.* >'" + out + "/log' 2>&1";
        // The scene's own checks (each card's picture) fail there; the
        // pictures are compared all the same.
        EXPECT_EQ(0, std::system(command.c_str())) << run.name << ":\n" << ReadFile(out + "/log");
    }

    // The same layout in window units: every part and every card in the
    // same place.
    const std::string places1 = ReadFile(dir + "/scale1/places.txt");
    const std::string places2 = ReadFile(dir + "/scale2/places.txt");
    ASSERT_FALSE(places1.empty());
    EXPECT_EQ(places1, places2);

    // Every part of the table and the rows: the scaled picture, halved, is
    // the unscaled one but for the edges of the finer text.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    std::map<std::string, std::pair<wxImage, wxImage>> pictures;
    for (const char* picture : {"table", "results", "detail"}) {
        wxImage& one = pictures[picture].first;
        wxImage& two = pictures[picture].second;
        ASSERT_TRUE(one.LoadFile(dir + "/scale1/" + picture + ".png", wxBITMAP_TYPE_PNG)) << picture;
        ASSERT_TRUE(two.LoadFile(dir + "/scale2/" + picture + ".png", wxBITMAP_TYPE_PNG)) << picture;
        const wxImage half = Halved(two);
        EXPECT_EQ(one.GetSize(), half.GetSize()) << picture;
        half.SaveFile(dir + "/scale2/" + picture + "-halved.png", wxBITMAP_TYPE_PNG);
        for (const Place& place : ReadPlaces(places1)) {
            if (place.picture != picture)
                continue;
            // Inside the part's frame (a frame line a pixel wide comes out a
            // shade lighter at twice the pixels), both ways: what either
            // picture lacks counts.
            const wxRect inner = wxRect(place.rect).Deflate(3);
            // A suit symbol of twice its size over the text after it is some
            // 200 pixels, the hinting of finer text some 100 at most.
            const long differing = std::max(DifferingPixels(one, half, inner), DifferingPixels(half, one, inner));
            std::printf("%s %s: %ld\n", picture, place.name.c_str(), differing);
            EXPECT_LE(differing, 150) << place.name << " differs; pictures in " << dir;
        }
    }

    // The frame lines of the hands' captions, of the cards view's table and
    // of the page's diagram: one pixel wide unscaled, two pixels scaled, on
    // the same place. A line twice as thick beside the text, or one half a
    // unit off (across two units' pixels), differs.
    const std::vector<Place> frames = ReadFrames(places1);
    EXPECT_EQ(8u, frames.size());
    for (const Place& frame : frames) {
        const std::string name = frame.picture + " " + frame.name;
        const auto& [one, two] = pictures[frame.picture];
        // The column just right of the line between seat box and name.
        const CaptionLines unscaled = MeasureCaption(one, 1, frame.rect, frame.rect.x);
        ASSERT_EQ(1u, unscaled.across.size()) << name << "; pictures in " << dir;
        const int down = frame.rect.x + 6 + unscaled.across.front().start + 2;
        const CaptionLines lines1 = MeasureCaption(one, 1, frame.rect, down);
        const CaptionLines lines2 = MeasureCaption(two, 2, frame.rect, down);
        ASSERT_EQ(2u, lines1.down.size()) << name << "; pictures in " << dir;
        for (const Stretch& run : lines1.across)
            EXPECT_EQ(1, run.length) << name;
        for (const Stretch& run : lines1.down)
            EXPECT_EQ(1, run.length) << name;
        EXPECT_EQ(Doubled(lines1.across), lines2.across) << name << "; pictures in " << dir;
        EXPECT_EQ(Doubled(lines1.down), lines2.down) << name << "; pictures in " << dir;
    }
}

}  // namespace
