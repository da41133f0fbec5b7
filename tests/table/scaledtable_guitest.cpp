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
// with that contract, and writes what it shows: the places of the table's
// parts and of each card in window units, and pictures of the table and of
// the rows from the screen. The comparison halves the scaled pictures and
// compares every part with the unscaled one.
#include "support/tablefixture.h"

#include "app/windows_dpi.h"
#include "controls/labellistbox.h"
#include "support/fakeloggedonuser.h"
#include "support/fakeserverlink.h"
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
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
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
    // Lets the toolkit lay out and paint, then the X server catch up.
    void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            PumpEvents(3);
            window->Refresh();
            window->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
    }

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
        places << PlaceLine(std::string("hand") + Chair(chair).GetLetter(), Hand(chair), *panel);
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
    for (int i = 0; i < 3; ++i) {
        PumpEvents(3);
        results->Refresh();
        results->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    places << PlaceLine("results", played->GetList(), *played);
    ASSERT_TRUE(Shoot(*played->GetList(), dir + "/results.png"));
    results->Destroy();
    PumpEvents(3);

    std::ofstream(dir + "/places.txt") << places.str();
}

// ---- the comparison ---------------------------------------------------------------------

struct Place {
    std::string name;
    wxRect rect;
};

std::vector<Place> ReadPlaces(const std::string& text)
{
    std::vector<Place> places;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        fields >> name;
        if (name == "card")
            continue;
        Place place{name, {}};
        fields >> place.rect.x >> place.rect.y >> place.rect.width >> place.rect.height;
        places.push_back(place);
    }
    return places;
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

TEST(ScaledTable, IsTheTableOfHalfThePixelsDrawnWithTwiceThePixels)
{
    if (std::getenv(kOutVariable))
        GTEST_SKIP() << "the scene's own run";
    if (std::system("command -v import >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no picture of the screen (ImageMagick's import)";
    char folder[] = "/tmp/tolvenmark-scaledtable-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string dir = folder;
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
    for (const char* picture : {"table", "results"}) {
        wxImage one, two;
        ASSERT_TRUE(one.LoadFile(dir + "/scale1/" + picture + ".png", wxBITMAP_TYPE_PNG)) << picture;
        ASSERT_TRUE(two.LoadFile(dir + "/scale2/" + picture + ".png", wxBITMAP_TYPE_PNG)) << picture;
        const wxImage half = Halved(two);
        EXPECT_EQ(one.GetSize(), half.GetSize()) << picture;
        half.SaveFile(dir + "/scale2/" + picture + "-halved.png", wxBITMAP_TYPE_PNG);
        for (const Place& place : ReadPlaces(places1)) {
            const bool ofRows = place.name == "results";
            if (ofRows != (std::string(picture) == "results") || place.name == "table")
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
}

}  // namespace
