#pragma once
// UpdateFrame: the window of an automatic update. The main window makes it
// for a "minor" update notice, shows it and calls Download with the
// installer's address and size. The window then
//   1. removes an earlier update file and downloads the installer into the
//      private update folder (see updatefiles.h) on a worker thread
//      (updatetransfer.h), with a progress gauge and a Cancel button; the
//      window stays responsive and cannot be closed while it downloads;
//   2. on success checks the file's size and its detached signature
//      (signaturecheck.h);
//   3. saves the settings, starts the installer directly (programstarter.h)
//      with "/SILENT /NOICONS /DIR=<current folder> /LOG" as four arguments,
//      closes and ends the application through the callback its owner set.
// Any failure leaves the window open with a Retry button (a new download of
// the same address into the same file); nothing is started unless the size
// and the signature are right.
//
// UpdateFrame::DeleteUpdateFile removes update files of an earlier run; the
// main window calls it once at start-up.
//
// The outside world (the transfer, the signature check, the program start,
// the trusted certificates, the folder) comes from UpdateLayers, which tests
// replace with SetUpdateLayers.
#include <wx/frame.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LabelCtrl;
class ProgramStarter;
class SignatureCheck;
class UpdateTransfer;
class wxButton;
class wxGauge;
class wxStaticBitmap;
class wxStaticText;
struct UpdateTransferOutcome;

struct UpdateLayers {
    std::function<std::unique_ptr<UpdateTransfer>()> makeTransfer;
    std::shared_ptr<const SignatureCheck> signatureCheck;
    std::shared_ptr<ProgramStarter> starter;
    std::string caFile;       // empty: the system's certificates
    std::string folder;       // empty: UpdateFolder()
    int readyDelayMs = 2000;  // "Ready!" shown this long before the check
    long connectTimeoutSeconds = 20;

    // The program's own: libcurl, the built-in release key, posix_spawn.
    static UpdateLayers Default();
};
// The layers in use, and a replacement (returns the previous ones).
const UpdateLayers& CurrentUpdateLayers();
UpdateLayers SetUpdateLayers(UpdateLayers layers);

class UpdateFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10221,
        ID_PANEL = 10222,
        ID_GAUGE = 10223,
        ID_OK = 10225,
        ID_CANCEL = 10226,
        ID_MESSAGE = 10227,
        ID_STATUS = 10228,
    };

    UpdateFrame();
    UpdateFrame(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    ~UpdateFrame() override;

    // Runs the whole update for an installer of `size` bytes at `url`.
    void Download(const wxString& url, long size);
    // Starts one transfer into the target file. Returns 0 when it runs;
    // otherwise the result code of a download that could not start (the
    // caller shows the failure).
    int StartDownload();
    // Checks the downloaded file, asks, starts it and ends the application.
    void RunInstaller();
    // The failure state for a result code (0: no detail line).
    void ShowError(int result);
    // The Retry button: a new transfer into the same file.
    void Retry();
    // Asks a running transfer to stop.
    void CancelDownload();

    // Removes every update file of an earlier run (at start-up).
    static void DeleteUpdateFile();

    // Called after the installer started, to end the application.
    void SetEndApplication(std::function<void()> callback) { endApplication = std::move(callback); }

    const wxString& GetAddress() const { return address; }
    long GetExpectedSize() const { return expectedSize; }
    const std::string& GetTargetPath() const { return targetPath; }
    bool IsDownloading() const { return transfer != nullptr; }
    // The last result code (-1 before the first transfer ended).
    int GetLastResult() const { return lastResult; }
    // True in the failure state: the OK button reads Retry and downloads again.
    bool IsFailed() const { return failed; }
    LabelCtrl* GetMessageLabel() const { return message; }
    wxStaticText* GetStatusText() const { return status; }
    wxGauge* GetGauge() const { return gauge; }

private:
    void CreateControls();
    void LoadCaptions();
    // The texts of a download under way: the update's message, no status.
    void ShowAttempt();
    void OnClose(wxCloseEvent& event);
    void OnPoll(wxTimerEvent& event);
    void OnReady(wxTimerEvent& event);
    void Finish(const UpdateTransferOutcome& outcome);
    void CloseFile();
    void RemoveTarget();

    wxString address;
    long expectedSize = 0;
    std::string targetPath;
    std::vector<unsigned char> signature;
    int fd = -1;
    int lastResult = -1;
    bool failed = false;
    std::unique_ptr<UpdateTransfer> transfer;
    wxTimer pollTimer;
    wxTimer readyTimer;
    std::function<void()> endApplication;

    wxStaticBitmap* icon = nullptr;
    LabelCtrl* message = nullptr;
    wxGauge* gauge = nullptr;
    wxStaticText* status = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(UpdateFrame);
};
