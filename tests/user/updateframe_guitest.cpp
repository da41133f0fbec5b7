// The update window against a small HTTPS server on 127.0.0.1 with a test
// certificate and a test key pair: the real transfer, the real signature
// check, and a recording program starter in place of the installer start.
#include "user/support/httpsserver.h"
#include "user/support/scriptedlookup.h"

#include "app/config.h"
#include "app/language.h"
#include "controls/labelctrl.h"
#include "controls/support/modaltesting.h"
#include "user/programstarter.h"
#include "user/signaturecheck.h"
#include "user/updatefiles.h"
#include "user/updateframe.h"
#include "user/updatetransfer.h"

#include "support/eventpump.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

bool Exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

class RecordingStarter : public ProgramStarter {
public:
    bool Start(const std::string& path, const std::vector<std::string>& arguments, const std::string& folder) override
    {
        struct stat status {};
        executable = ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IXUSR);
        starts.push_back({path, arguments, folder});
        return !refuse;
    }
    struct Start_ {
        std::string path;
        std::vector<std::string> arguments;
        std::string folder;
    };
    std::vector<Start_> starts;
    bool executable = false;
    bool refuse = false;  // the start fails
};

// The real transfer, counted; it can lose the file it wrote just as it ends.
class CountedTransfer : public UpdateTransfer {
public:
    CountedTransfer(std::unique_ptr<UpdateTransfer> inner, std::string lose) : inner(std::move(inner)), lose(std::move(lose)) {}
    void Start(const UpdateTransferRequest& request) override { inner->Start(request); }
    void Cancel() override { inner->Cancel(); }
    void GetProgress(long long& received, long long& total) const override { inner->GetProgress(received, total); }
    bool Finished(UpdateTransferOutcome& outcome) override
    {
        if (!inner->Finished(outcome))
            return false;
        if (!lose.empty())
            ::unlink(lose.c_str());
        return true;
    }

private:
    std::unique_ptr<UpdateTransfer> inner;
    std::string lose;
};

class UpdateFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey.data(), secretKey);
        char tmpl[] = "/tmp/tolvenmark-update-XXXXXX";
        temp = ::mkdtemp(tmpl);
        ASSERT_TRUE(server.Start());

        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        ConfigEnvironment environment = ConfigEnvironment::InDirectory(wxString::FromUTF8(temp + "/settings"));
        environment.displaySize = wxSize(1920, 1080);
        environment.systemLanguage = 1;
        environment.resourcePath = "/usr/share/tolvenmark";
        store = std::make_unique<CConfig>(environment);
        config = store.get();

        starter = std::make_shared<RecordingStarter>();
        UpdateLayers layers = UpdateLayers::Default();
        layers.signatureCheck = std::make_shared<Ed25519SignatureCheck>(publicKey);
        layers.starter = starter;
        layers.caFile = server.CaFile();
        layers.folder = temp + "/update";
        layers.readyDelayMs = 20;
        layers.connectTimeoutSeconds = 5;
        layers.makeTransfer = [this, real = layers.makeTransfer]() -> std::unique_ptr<UpdateTransfer> {
            ++transfers;
            return std::make_unique<CountedTransfer>(lookUp ? MakeCurlUpdateTransfer(lookUp) : real(),
                                                     loseTarget ? Target() : std::string());
        };
        previous = SetUpdateLayers(layers);

        content.reserve(300000);
        for (int i = 0; content.size() < 300000; ++i)
            content += std::to_string(i * 7919) + "\n";
    }
    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        PumpEvents(1);
        SetUpdateLayers(previous);
        config = nullptr;
        store.reset();
        translations.reset();
        std::system(("rm -rf '" + temp + "'").c_str());
    }

    std::string Sign(const std::string& text) const
    {
        std::string signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(&signature[0]), nullptr,
                             reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
        return signature;
    }

    void ServeRelease(const std::string& path)
    {
        HttpsAnswer installer;
        installer.body = content;
        server.Serve(path, installer);
        HttpsAnswer signature;
        signature.body = Sign(content);
        server.Serve(path + ".sig", signature);
    }

    UpdateFrame* Open()
    {
        frame = new UpdateFrame(nullptr, UpdateFrame::ID_FRAME, "Tolvenmark Auto Update", wxDefaultPosition,
                                wxSize(500, 400), wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW);
        frame->SetEndApplication([this] { ++endCalls; });
        frame->Show();
        return frame;
    }

    std::string Target() const { return temp + "/update/" + UPDATE_FILE_NAME; }
    wxString Message() const { return frame ? frame->GetMessageLabel()->GetLabel() : wxString(); }

    std::array<unsigned char, SignatureCheck::KEY_BYTES> publicKey{};
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    std::string temp;
    HttpsServer server{std::chrono::seconds(120)};
    std::unique_ptr<Language> translations;
    std::unique_ptr<CConfig> store;
    std::shared_ptr<RecordingStarter> starter;
    UpdateLayers previous;
    std::string content;
    wxWeakRef<UpdateFrame> frame;
    int endCalls = 0;
    int transfers = 0;        // transfers made
    bool loseTarget = false;  // the downloaded file is gone as the transfer ends
    std::shared_ptr<HostLookup> lookUp;  // the transfer's look-up of names (null: the system's)
};

}  // namespace

TEST_F(UpdateFrameTest, OutcomesOfADownload)
{
    const wxString failed = "The update of Tolvenmark has failed.";
    struct Case {
        const char* what;
        std::function<void(HttpsServer&, const std::string& path)> serve;
        long sizeDelta;      // the notice's size less the installer's
        const char* scheme;  // of the address given
        int result;          // last result code
        bool started;
        const char* detail;  // first line of the failure message ("" none)
        bool unreachable = false;  // no server at the address
        bool lose = false;         // the file is gone as the transfer ends
        bool refuseStart = false;  // the installer does not start
    };
    const std::string good = content;
    const std::string goodSignature = Sign(content);
    auto serve = [](const std::string& body, long long declared, std::size_t cut, const std::string& signature,
                    bool withSignature) {
        return [=](HttpsServer& s, const std::string& path) {
            HttpsAnswer installer;
            installer.body = body;
            installer.declaredLength = declared;
            installer.cutAfter = cut;
            s.Serve(path, installer);
            if (withSignature) {
                HttpsAnswer sig;
                sig.body = signature;
                s.Serve(path + ".sig", sig);
            }
        };
    };
    const auto npos = std::string::npos;
    const Case cases[] = {
        {"signed", serve(good, -1, npos, goodSignature, true), 0, "https", 0, true, ""},
        {"no size announced, right size", serve(good, -2, npos, goodSignature, true), 0, "https", 0, true, ""},
        {"fewer bytes than the notice", serve(good, -1, npos, goodSignature, true), 1, "https", 1, false,
         "Update file has wrong filesize."},
        {"more bytes than the notice", serve(good, -1, npos, goodSignature, true), -1, "https", 1, false,
         "Update file has wrong filesize."},
        {"more bytes than the notice, no size announced", serve(good, -2, npos, goodSignature, true), -1, "https",
         1, false, "Update file has wrong filesize."},
        {"broken off", serve(good, -1, good.size() / 2, goodSignature, true), 0, "https", 2, false,
         "Can't connect to the update server."},
        {"missing file", [](HttpsServer&, const std::string&) {}, 0, "https", 2, false,
         "Can't connect to the update server."},
        {"signed by another key", serve(good, -1, npos, std::string(64, 'x'), true), 0, "https", 0, false, ""},
        {"signature of other content", serve(good, -1, npos, Sign(good + "!"), true), 0, "https", 0, false, ""},
        {"no signature", serve(good, -1, npos, "", false), 0, "https", 0, false, ""},
        {"plain http", serve(good, -1, npos, goodSignature, true), 0, "http", 6, false,
         "The address of the update is not accepted."},
        {"no server", serve(good, -1, npos, goodSignature, true), 0, "https", 2, false,
         "Can't connect to the update server.", true},
        {"file gone after the transfer", serve(good, -1, npos, goodSignature, true), 0, "https", 0, false, "", false,
         true},
        {"installer does not start", serve(good, -1, npos, goodSignature, true), 0, "https", 0, false, "", false,
         false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.Clear();
        starter->starts.clear();
        starter->refuse = c.refuseStart;
        loseTarget = c.lose;
        transfers = 0;
        endCalls = 0;
        const std::string path = "/release" + std::to_string(++n) + "/setup";
        c.serve(server, path);
        std::string address = server.Url(path);
        if (std::string(c.scheme) == "http")
            address.replace(0, 5, "http");
        if (c.unreachable)
            address = "https://127.0.0.1:1" + path;  // nothing listens on port 1
        wxString firstAttempt;
        {
            ModalScript script;  // no question is asked before the installer starts
            Open()->Download(wxString::FromUTF8(address), static_cast<long>(content.size()) + c.sizeDelta);
            if (frame)
                firstAttempt = Message();
            ASSERT_TRUE(PumpUntil([&] {
                return !frame || (!frame->IsDownloading() && frame->GetLastResult() != -1 &&
                                  frame->GetStatusText()->GetLabel() != "Ready! One moment please.");
            })) << "still downloading";
        }
        EXPECT_EQ(c.started || c.refuseStart ? 1u : 0u, starter->starts.size());
        EXPECT_EQ(c.started ? 1 : 0, endCalls);
        if (c.started) {
            EXPECT_TRUE(PumpUntil([&] { return !frame; }, 5s));
            EXPECT_TRUE(Exists(Target()));
        } else {
            ASSERT_TRUE(frame);
            EXPECT_EQ(c.result, frame->GetLastResult());
            EXPECT_EQ(wxString(c.detail) + (*c.detail ? "\n" : "") + failed +
                          " Please try again later or download the latest version from the website.",
                      Message());
            EXPECT_EQ("Error!", frame->GetStatusText()->GetLabel());
            auto* retry = wxDynamicCast(frame->FindWindow(UpdateFrame::ID_OK), wxButton);
            ASSERT_NE(nullptr, retry);
            EXPECT_TRUE(retry->IsEnabled());
            EXPECT_EQ("Retry", retry->GetLabel());
            // Nothing unchecked is left behind.
            EXPECT_FALSE(Exists(Target()));

            // Retry downloads the same address again, whatever the failure,
            // and ends in the same failure state (the server still serves
            // the same).
            const auto asked = [&] {
                int n = 0;
                for (const std::string& request : server.Requests())
                    n += request == path;
                return n;
            };
            const int requestsBefore = asked();
            const int transfersBefore = transfers;
            ASSERT_TRUE(ClickButton(frame, UpdateFrame::ID_OK));
            ASSERT_TRUE(frame) << "Retry closed the window";
            if (std::string(c.scheme) != "http") {
                // While the new attempt runs it reads as the first one did:
                // no failure text until it fails.
                EXPECT_TRUE(frame->IsDownloading());
                EXPECT_EQ(firstAttempt, Message());
                EXPECT_NE(wxString::npos, Message().find("Do you want to install it now?")) << Message();
                EXPECT_EQ("", frame->GetStatusText()->GetLabel());
                EXPECT_EQ("&OK", retry->GetLabel());
                EXPECT_FALSE(retry->IsEnabled());
            }
            ASSERT_TRUE(PumpUntil([&] {
                return !frame || (!frame->IsDownloading() && frame->IsFailed());
            })) << "no second failure";
            ASSERT_TRUE(frame);
            if (std::string(c.scheme) == "http") {
                EXPECT_EQ(transfersBefore, transfers);  // refused again before any transfer
            } else {
                EXPECT_EQ(transfersBefore + 1, transfers) << "no second download";
                if (!c.unreachable) {
                    EXPECT_EQ(requestsBefore + 1, asked()) << "no second request";
                }
            }
            EXPECT_EQ(c.result, frame->GetLastResult());
            EXPECT_EQ("Retry", retry->GetLabel());
            frame->Destroy();
            PumpEvents(1);
        }
        if (std::string(c.scheme) == "http") {
            EXPECT_TRUE(server.Requests().empty());
        }
    }
}

TEST_F(UpdateFrameTest, ACheckedInstallerIsStartedDirectlyAfterTheSettingsAreSaved)
{
    ServeRelease("/setup");
    ModalScript script;  // nothing is asked
    Open()->Download(wxString::FromUTF8(server.Url("/setup")), static_cast<long>(content.size()));
    ASSERT_TRUE(PumpUntil([&] { return !starter->starts.empty(); }));
    const RecordingStarter::Start_& start = starter->starts.front();
    const std::string cwd = wxGetCwd().utf8_string();
    EXPECT_EQ(Target(), start.path);
    EXPECT_EQ((std::vector<std::string>{"/SILENT", "/NOICONS", "/DIR=" + cwd, "/LOG"}), start.arguments);
    EXPECT_EQ(cwd, start.folder);
    EXPECT_TRUE(starter->executable);
    EXPECT_EQ((std::vector<std::string>{"/setup", "/setup.sig"}), server.Requests());
    // The installer's information is in the settings before it runs.
    wxString folder;
    EXPECT_TRUE(config->GetConfig()->Read("/InstallDir", &folder));
    EXPECT_EQ(wxGetCwd(), folder);
    EXPECT_EQ(1, endCalls);
    EXPECT_TRUE(PumpUntil([&] { return !frame; }, 5s));
}

TEST_F(UpdateFrameTest, StaysResponsiveAndCancelsThenRetriesTheSameAddress)
{
    HttpsAnswer slow;
    slow.body = content;
    slow.cutAfter = 65536;
    slow.stall = true;
    server.Serve("/setup", slow);
    Open()->Download(wxString::FromUTF8(server.Url("/setup")), static_cast<long>(content.size()));
    ASSERT_TRUE(frame->IsDownloading());
    EXPECT_NE(wxString::npos, Message().find("(292 KB)")) << Message();
    const wxString firstAttempt = Message();

    // The gauge follows the bytes received while the GUI thread goes on: the
    // server stops after 64 KB, so the gauge reaches that share and stays
    // (the bytes may come in several reads, each moving it on).
    const int share = 65536 * 100 / static_cast<int>(content.size());
    ASSERT_TRUE(PumpUntil([&] { return frame->GetGauge()->GetValue() >= share; }))
        << frame->GetGauge()->GetValue();
    EXPECT_EQ(share, frame->GetGauge()->GetValue());
    for (int i = 0; i < 3; ++i) {
        bool ran = false;
        const auto posted = std::chrono::steady_clock::now();
        frame->CallAfter([&] { ran = true; });
        ASSERT_TRUE(PumpUntil([&] { return ran; }, 2s));
        EXPECT_LT(std::chrono::steady_clock::now() - posted, 1s);
        EXPECT_TRUE(frame->IsDownloading());
    }
    auto* ok = wxDynamicCast(frame->FindWindow(UpdateFrame::ID_OK), wxButton);
    auto* cancel = wxDynamicCast(frame->FindWindow(UpdateFrame::ID_CANCEL), wxButton);
    ASSERT_TRUE(ok && cancel);
    EXPECT_FALSE(ok->IsEnabled());
    EXPECT_TRUE(cancel->IsShown());
    // No closing while it downloads.
    frame->Close();
    PumpEvents(1);
    ASSERT_TRUE(frame);

    ASSERT_TRUE(ClickButton(frame, UpdateFrame::ID_CANCEL));
    ASSERT_TRUE(PumpUntil([&] { return !frame->IsDownloading(); }, 10s));
    EXPECT_EQ(UPDATE_CANCELLED, frame->GetLastResult());
    EXPECT_TRUE(Message().StartsWith("The download was cancelled.\n")) << Message();
    EXPECT_FALSE(cancel->IsShown());
    EXPECT_FALSE(Exists(Target()));
    EXPECT_TRUE(starter->starts.empty());

    // Retry: the same address, now served whole. While it downloads the
    // window reads as it did the first time, not "cancelled" or "failed".
    ServeRelease("/setup");
    ModalScript script;
    ASSERT_TRUE(ClickButton(frame, UpdateFrame::ID_OK));
    ASSERT_TRUE(frame->IsDownloading());
    EXPECT_EQ(firstAttempt, Message());
    EXPECT_EQ("", frame->GetStatusText()->GetLabel());
    EXPECT_EQ("&OK", ok->GetLabel());
    EXPECT_FALSE(ok->IsEnabled());
    EXPECT_TRUE(cancel->IsShown());
    ASSERT_TRUE(PumpUntil([&] { return !starter->starts.empty(); }));
    EXPECT_EQ(Target(), starter->starts.front().path);
    EXPECT_EQ(1, endCalls);
}

TEST_F(UpdateFrameTest, ClosingTheWindowDuringATransferStopsItAndKeepsNothing)
{
    HttpsAnswer slow;
    slow.body = content;
    slow.cutAfter = 32768;
    slow.stall = true;
    server.Serve("/setup", slow);
    Open()->Download(wxString::FromUTF8(server.Url("/setup")), static_cast<long>(content.size()));
    ASSERT_TRUE(PumpUntil([&] { return frame->GetGauge()->GetValue() > 0; }));
    ASSERT_TRUE(Exists(Target()));
    const auto before = std::chrono::steady_clock::now();
    frame->Close(true);  // cannot be refused: the program ends
    ASSERT_TRUE(PumpUntil([&] { return !frame; }, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - before, 3s);
    EXPECT_FALSE(Exists(Target()));
    EXPECT_TRUE(starter->starts.empty());
}

TEST_F(UpdateFrameTest, ALookUpThatNeverAnswersIsCancelledAndClosedAtOnce)
{
    // The server by a name whose name server never answers.
    ServeRelease("/setup");
    auto names = std::make_shared<ScriptedLookup>();
    names->Hold(HttpsServer::NAME);
    lookUp = names;
    Open()->Download(wxString::FromUTF8(server.UrlByName("/setup")), static_cast<long>(content.size()));
    ASSERT_TRUE(names->WaitAsked(HttpsServer::NAME));
    ASSERT_TRUE(frame->IsDownloading());

    ASSERT_TRUE(ClickButton(frame, UpdateFrame::ID_CANCEL));
    ASSERT_TRUE(PumpUntil([&] { return !frame->IsDownloading(); }, 2s)) << "the cancel waits for the look-up";
    EXPECT_EQ(UPDATE_CANCELLED, frame->GetLastResult());
    EXPECT_FALSE(Exists(Target()));

    // Retry: the look-up hangs again; the window goes at once all the same.
    ASSERT_TRUE(ClickButton(frame, UpdateFrame::ID_OK));
    ASSERT_TRUE(names->WaitAsked(HttpsServer::NAME, 2));
    ASSERT_TRUE(frame->IsDownloading());
    const auto before = std::chrono::steady_clock::now();
    frame->Close(true);
    ASSERT_TRUE(PumpUntil([&] { return !frame; }, 2s)) << "closing waits for the look-up";
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_FALSE(Exists(Target()));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(starter->starts.empty());

    // Both look-ups answer after all, into nothing.
    names->Release();
    EXPECT_TRUE(PumpUntil([&] { return names.use_count() == 2; }, 10s)) << names.use_count();  // the test's two
    lookUp.reset();
}

TEST_F(UpdateFrameTest, StartUpRemovesOldUpdateFiles)
{
    std::string reason;
    ASSERT_TRUE(PrepareUpdateFolder(temp + "/update", reason)) << reason;
    for (const char* name : {"TolvenmarkUpdate", "TolvenmarkUpdate.exe", "TolvenmarkUpdate.msi", "keep.txt"})
        wxFFile(wxString::FromUTF8(temp + "/update/" + name), "w").Write("x");
    UpdateFrame::DeleteUpdateFile();
    EXPECT_FALSE(Exists(temp + "/update/TolvenmarkUpdate"));
    EXPECT_FALSE(Exists(temp + "/update/TolvenmarkUpdate.exe"));
    EXPECT_FALSE(Exists(temp + "/update/TolvenmarkUpdate.msi"));
    EXPECT_TRUE(Exists(temp + "/update/keep.txt"));
}
