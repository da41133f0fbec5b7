/*
 * Drives one update from download to installer start, on timers in the window's own event loop.
 * Download stores the address, size and target path; StartDownload opens the file and starts a
 * transfer, which OnPoll watches until it ends and Finish judges the outcome. A success waits for
 * readyTimer and then goes to RunInstaller, while a failure goes to ShowError, which turns the OK
 * button into Retry. A non-null transfer means a download is under way, and the file descriptor
 * lent to it must stay open until the transfer is gone. The replaceable services come from one
 * UpdateLayers object shared by all windows.
 */
#include "user/updateframe.h"
#include "controls/fittocontents.h"

#include "app/config.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "user/programstarter.h"
#include "user/signaturecheck.h"
#include "user/updatefiles.h"
#include "user/updatetransfer.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <sys/stat.h>
#include <unistd.h>

wxIMPLEMENT_DYNAMIC_CLASS(UpdateFrame, wxFrame);

namespace {

// Built at the first call rather than at program load, then shared by every window and by the
// static DeleteUpdateFile.
UpdateLayers& Layers()
{
    static UpdateLayers layers = UpdateLayers::Default();
    return layers;
}

wxString Pick(const char* english, const char* dutch)
{
    return wxString::FromUTF8(TheLanguage().Pick(english, dutch));
}

// True for a regular file only: lstat does not follow links, so a link counts as missing, as does
// an empty path.
bool FileExists(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Gives -1 for a missing file, a link or a folder, which cannot equal the size of a real file.
long long FileSize(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? static_cast<long long>(status.st_size)
                                                                           : -1;
}

std::string Folder()
{
    return Layers().folder.empty() ? UpdateFolder() : Layers().folder;
}

constexpr int POLL_PERIOD_MS = 100;

}  // namespace

UpdateLayers UpdateLayers::Default()
{
    UpdateLayers layers;
    // A factory rather than one object, because each attempt, a retry included, gets a transfer of
    // its own.
    layers.makeTransfer = [] { return MakeCurlUpdateTransfer(); };
    layers.signatureCheck = std::make_shared<Ed25519SignatureCheck>(ReleasePublicKey());
    layers.starter = std::make_shared<SpawnProgramStarter>();
    return layers;
}

const UpdateLayers& CurrentUpdateLayers()
{
    return Layers();
}

// Hands back the former layers so that the caller can restore them. The windows read the layers at
// the moment of use, so a replacement also reaches a window that is already open, from its next
// step on.
UpdateLayers SetUpdateLayers(UpdateLayers layers)
{
    UpdateLayers previous = Layers();
    Layers() = std::move(layers);
    return previous;
}

// ---- creation ---------------------------------------------------------------------

UpdateFrame::UpdateFrame() : pollTimer(this), readyTimer(this) {}

UpdateFrame::UpdateFrame(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
    : pollTimer(this), readyTimer(this)
{
    Create(parent, id, caption, pos, size, style);
}

bool UpdateFrame::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
{
    if (!wxFrame::Create(parent, id, caption, pos, size, style, "UpdateFrame"))
        return false;
    // The order counts: LoadCaptions and the icon code below use controls that CreateControls
    // makes.
    SetFont(controlsvc::DefaultFont(400));
    CreateControls();
    LoadCaptions();
    // The cast gives null for a missing parent or one that is no top-level window; the stock
    // information icon then stays. A parent icon of another size, say 48 by 48, is scaled to 32 by
    // 32.
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent)) {
        const wxIcon parentIcon = top->GetIcon();
        if (parentIcon.IsOk()) {
            wxBitmap bitmap(parentIcon);
            if (bitmap.GetWidth() != 32 || bitmap.GetHeight() != 32)
                bitmap = wxBitmap(bitmap.ConvertToImage().Scale(32, 32, wxIMAGE_QUALITY_HIGH));
            icon->SetBitmap(bitmap);
        }
    }
    Layout();
    Bind(wxEVT_CLOSE_WINDOW, &UpdateFrame::OnClose, this);
    // Both timers report to this window, and their ids tell the two handlers apart.
    Bind(wxEVT_TIMER, &UpdateFrame::OnPoll, this, pollTimer.GetId());
    Bind(wxEVT_TIMER, &UpdateFrame::OnReady, this, readyTimer.GetId());
    return true;
}

// A transfer still held here means the download did not end, so its partial file is removed. Once
// OnPoll has released the transfer the file is left alone, which matters after RunInstaller: the
// installer is running from it.
UpdateFrame::~UpdateFrame()
{
    pollTimer.Stop();
    readyTimer.Stop();
    if (transfer) {
        // The window goes while a transfer runs: stop it, keep nothing of it.
        transfer->Cancel();
        // The transfer goes before the descriptor is closed, since it was given that descriptor to
        // write to; a closed number could be reused for another file.
        transfer.reset();
        CloseFile();
        RemoveTarget();
    }
    CloseFile();
}

void UpdateFrame::CreateControls()
{
    auto* panel = new wxPanel(this, ID_PANEL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The parent's icon replaces it when there is one (see Create).
    icon = new wxStaticBitmap(panel, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX,
                                                                         DipSize(32, 32)));
    icon->SetMinSize(DipSize(32, 32));
    row->Add(icon, 0, wxALL | wxALIGN_TOP, 10);

    auto* column = new wxBoxSizer(wxVERTICAL);
    message = new LabelCtrl(panel, ID_MESSAGE, "A new update will be installed...", wxDefaultPosition,
                            DipSize(380, -1), LabelCtrl::WRAP);
    column->Add(message, 0, wxEXPAND | wxTOP | wxRIGHT, 10);
    column->AddSpacer(10);
    gauge = new wxGauge(panel, ID_GAUGE, 100, wxDefaultPosition, DipSize(-1, 10), wxGA_HORIZONTAL | wxGA_SMOOTH);
    gauge->SetValue(0);
    column->Add(gauge, 0, wxEXPAND | wxRIGHT, 10);
    status = new wxStaticText(panel, ID_STATUS, wxEmptyString);
    column->Add(status, 0, wxEXPAND | wxTOP | wxRIGHT, 5);
    column->AddSpacer(10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    cancelButton = new wxButton(panel, ID_CANCEL, "Cancel");
    // Hidden until StartDownload has a transfer that can be cancelled.
    cancelButton->Hide();
    buttons->Add(cancelButton, 0, wxRIGHT, 5);
    okButton = new wxButton(panel, ID_OK, "OK");
    buttons->Add(okButton, 0);
    column->Add(buttons, 0, wxEXPAND | wxRIGHT | wxBOTTOM, 10);
    row->Add(column, 1, wxEXPAND);
    panel->SetSizer(row);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    // Sets the window's size from its contents, so it has to come before the centring.
    frameSizer->SetSizeHints(this);
    CentreOnOwnerBelowMenus(this);

    okButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Err::Guard("UpdateFrame::Retry()", [&] {
            // After any failure (a result code, a missing file, a refused
            // signature, an installer that did not start) the button is
            // Retry; otherwise it closes the window.
            if (failed)
                Retry();
            else
                Close();
        });
    });
    cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CancelDownload(); });
}

void UpdateFrame::LoadCaptions()
{
    // Replaces whatever caption was passed to Create.
    SetTitle("Tolvenmark Update");
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
}

// ---- the download -----------------------------------------------------------------

void UpdateFrame::Download(const wxString& url, long size)
{
    address = url;
    expectedSize = size;
    // Fixed here once; Retry goes back to the same address, size and path.
    targetPath = Folder() + "/" + UPDATE_FILE_NAME;
    // StartDownload can return before it reaches CreateUpdateFile, for example on a refused
    // address. Removing the old file here means it does not outlast such an attempt.
    if (FileExists(targetPath)) {
        wxLogDebug("Deleting old update file: %s", wxString::FromUTF8(targetPath));
        ::unlink(targetPath.c_str());
    }
    const int result = StartDownload();
    if (result != UPDATE_OK)
        ShowError(result);
}

// Returns UPDATE_OK for a transfer just started and also when one is already running, which is
// then left undisturbed. On any other result no transfer is held, and the caller has to pass the
// code to ShowError.
int UpdateFrame::StartDownload()
{
    if (transfer)
        return UPDATE_OK;
    // A pending installer start belongs to the earlier file, which is about to be replaced; its
    // signature is dropped with it.
    readyTimer.Stop();
    signature.clear();
    failed = false;
    ShowAttempt();
    const std::string url = address.utf8_string();
    // A long address is refused as a whole, never cut to a buffer.
    if (!IsAcceptedUpdateAddress(url)) {
        wxLogWarning("Refused an update address: not https or longer than %d bytes.",
                     static_cast<int>(MAX_UPDATE_ADDRESS));
        lastResult = UPDATE_ADDRESS_REFUSED;
        return lastResult;
    }
    wxLogDebug("Downloading update '%s' to path '%s'", address, wxString::FromUTF8(targetPath));

    // Disabled while the transfer runs; Finish or ShowError enables it again.
    okButton->Disable();
    gauge->SetRange(100);
    gauge->SetValue(0);

    std::string reason;
    // The file is created only after the folder has passed its checks, and the reason comes from
    // whichever of the two failed.
    if (!PrepareUpdateFolder(Folder(), reason) || (fd = CreateUpdateFile(targetPath, reason)) < 0) {
        wxLogDebug("Can't write to %s (%s)", wxString::FromUTF8(targetPath), wxString::FromUTF8(reason));
        fd = -1;
        lastResult = UPDATE_CANNOT_WRITE;
        return lastResult;
    }

    UpdateTransferRequest request;
    request.address = url;
    // The descriptor is lent: this window still closes it, through CloseFile.
    request.fd = fd;
    request.expectedSize = expectedSize;
    request.caFile = Layers().caFile;
    request.connectTimeoutSeconds = Layers().connectTimeoutSeconds;
    // Calling an empty std::function would throw, so a missing factory is treated like one that
    // returns null.
    transfer = Layers().makeTransfer ? Layers().makeTransfer() : nullptr;
    if (!transfer) {
        CloseFile();
        lastResult = UPDATE_TRANSFER_FAILED;
        return lastResult;
    }
    cancelButton->Show();
    cancelButton->Enable();
    Layout();
    transfer->Start(request);
    pollTimer.Start(POLL_PERIOD_MS);
    return UPDATE_OK;
}

// The size is shown in units of 1024 bytes, rounded down: 5000000 bytes reads as 4882.
void UpdateFrame::ShowAttempt()
{
    // Every attempt, a retry as much as the first, reads as the first one
    // does; the failure texts come back only when it fails.
    message->SetLabel(
        controlsvc::Text("MSG_UPDATE_MINOR", wxString::Format("%d", static_cast<int>(expectedSize / 1024))));
    status->SetLabel(wxEmptyString);
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    FitToContents(this);
}

// Only asks for the stop. The transfer stays in place until OnPoll sees it finished, so a
// cancelled download ends through Finish like any other. The disabled button prevents a second
// request.
void UpdateFrame::CancelDownload()
{
    if (transfer) {
        transfer->Cancel();
        cancelButton->Disable();
    }
}

void UpdateFrame::OnPoll(wxTimerEvent&)
{
    if (!transfer) {
        pollTimer.Stop();
        return;
    }
    long long received = 0;
    long long total = 0;
    transfer->GetProgress(received, total);
    // A total of 0 leaves the gauge as it is and avoids a division by zero. Multiplying first
    // keeps the integer division useful: 300 of 1200 gives 30000 / 1200 = 25, where 300 / 1200
    // would give 0. The limit of 100 is the gauge's range.
    if (total > 0)
        gauge->SetValue(static_cast<int>(std::min<long long>(100, received * 100 / total)));
    UpdateTransferOutcome outcome;
    if (!transfer->Finished(outcome))
        return;
    pollTimer.Stop();
    // The transfer is released before Finish, because StartDownload does nothing while one is held
    // and a retry would have no effect. The file is closed as well, since Linux refuses to execute
    // a file that is open for writing.
    transfer.reset();
    CloseFile();
    Finish(outcome);
}

void UpdateFrame::Finish(const UpdateTransferOutcome& outcome)
{
    Err::Guard("UpdateFrame::StartDownload()", [&] {
        lastResult = outcome.result;
        wxLogMessage("Update download of %s (%ld bytes) ended with result %d.", address, expectedSize,
                     outcome.result);
        if (!outcome.error.empty())
            wxLogDebug("%s", wxString::FromUTF8(outcome.error));
        if (outcome.result == UPDATE_WRONG_SIZE)
            wxLogDebug("Error downloading, wrong size. Size read (%lld) is not what is should be (%ld), diff (%lld)",
                       outcome.received, expectedSize, outcome.received - expectedSize);
        cancelButton->Hide();
        status->SetLabel(outcome.result == UPDATE_OK ? Pick("Ready! One moment please.", "Gereed! Een moment, aub.")
                                                     : Pick("Error!", "Fout opgetreden!"));
        // On success failed is still false, so during the ready pause this button closes the
        // window. The destructor then stops readyTimer and the installer is not started.
        okButton->Enable();
        Layout();
        Refresh();
        if (outcome.result != UPDATE_OK) {
            RemoveTarget();
            ShowError(outcome.result);
            return;
        }
        if (!FileExists(targetPath)) {
            // UPDATE_OK here means a failure without a detail line. lastResult then reads as
            // success, so IsFailed is what tells the failure state.
            ShowError(UPDATE_OK);
            return;
        }
        // Kept for RunInstaller, which checks the file against it after the pause.
        signature = outcome.signature;
        // A delay of 0 or less becomes 1 ms; wxTimer takes -1 to mean its previous interval.
        readyTimer.StartOnce(std::max(1, Layers().readyDelayMs));
    });
}

void UpdateFrame::OnReady(wxTimerEvent&)
{
    Err::Guard("UpdateFrame::RunInstaller()", [&] {
        RunInstaller();
    });
}

void UpdateFrame::Retry()
{
    const int result = StartDownload();
    if (result != UPDATE_OK)
        ShowError(result);
}

void UpdateFrame::ShowError(int result)
{
    lastResult = result;
    // This flag is what makes the OK button's handler call Retry instead of Close; StartDownload
    // clears it.
    failed = true;
    // Needed for attempts that fail inside StartDownload after it disabled the button, as these do
    // not pass through Finish.
    okButton->Enable();
    okButton->Show();
    okButton->SetLabel(Pick("Retry", "Opnieuw"));
    cancelButton->Hide();
    wxString detail;
    switch (result) {
    case UPDATE_WRONG_SIZE:
        detail = Pick("Update file has wrong filesize.\n", "Bestandsomvang van de update is onjuist.\n");
        break;
    case UPDATE_TRANSFER_FAILED:
        detail = Pick("Can't connect to the update server.\n", "Kan geen verbinding krijgen met de update server.\n");
        break;
    case UPDATE_CANCELLED:
        detail = Pick("The download was cancelled.\n", "Het downloaden is geannuleerd.\n");
        break;
    case UPDATE_CANNOT_WRITE:
        detail = Pick("Can't create temporary file.\n", "Kan geen tijdelijk bestand aanmaken.\n");
        break;
    case UPDATE_ADDRESS_REFUSED:
        detail = Pick("The address of the update is not accepted.\n", "Het adres van de update wordt niet geaccepteerd.\n");
        break;
    // Failures found after a complete transfer arrive here as UPDATE_OK and show the general text
    // alone.
    default:
        break;
    }
    message->SetLabel(detail + controlsvc::Text("MSG_UPDATE_FAILED"));
    status->SetLabel(Pick("Error!", "Fout!"));
    FitToContents(this);
}

// ---- the installer ------------------------------------------------------------------

void UpdateFrame::RunInstaller()
{
    const wxString currentFolder = wxGetCwd();
    // Taken before Destroy, so that the message below belongs to the parent and not to the window
    // that is going away.
    wxWindow* owner = GetParent();
    if (!FileExists(targetPath)) {
        Destroy();
        MessageDialog::Show(controlsvc::Text("MSG_UPDATE_NOT_FOUND"), "Tolvenmark", owner, wxOK);
        return;
    }
    // Nothing runs unless it is exactly what was announced and signed.
    const UpdateLayers& layers = Layers();
    // Measured again because the file has been lying on disk during the ready pause. A file that
    // has vanished since gives -1 and is refused.
    const bool sizeRight = FileSize(targetPath) == expectedSize;
    // The signature is verified only when the size is right, and a missing checker counts as a
    // refusal, not as a pass.
    const bool signed_ = sizeRight && layers.signatureCheck && layers.signatureCheck->Verify(targetPath, signature);
    if (!signed_) {
        wxLogWarning("The downloaded update was not started: %s.",
                     sizeRight ? "its signature is not the release key's" : "its size changed");
        RemoveTarget();
        ShowError(UPDATE_OK);
        return;
    }
    // Saved before the start, because the installer may already be at work when this program ends.
    // The file was created with mode 0600 and becomes executable only now, after both checks.
    TheConfig().Save();
    TheConfig().SaveInstallInfo();
    ::chmod(targetPath.c_str(), 0700);
    const std::string folder = currentFolder.utf8_string();
    // A missing starter is handled like a start that failed: the file is removed and Retry
    // downloads it afresh.
    if (!layers.starter || !layers.starter->Start(targetPath, InstallerArguments(folder), folder)) {
        wxLogWarning("The update installer could not be started: %s", wxString::FromUTF8(targetPath));
        RemoveTarget();
        ShowError(UPDATE_OK);
        return;
    }
    wxLogMessage("Update installer started: %s", wxString::FromUTF8(targetPath));
    // Destroying a frame normally defers its deletion to idle time, so the callback member can
    // still be read below. The file stays, as the installer runs from it; DeleteUpdateFile clears
    // it at a later start-up.
    Destroy();
    if (endApplication)
        endApplication();
}

// ---- closing and files ---------------------------------------------------------------

void UpdateFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed, such as Close(true), goes through even during a transfer; the
    // destructor then cancels it and removes the partial file.
    if (transfer && event.CanVeto()) {
        event.Veto();
        return;
    }
    Destroy();
}

void UpdateFrame::CloseFile()
{
    if (fd >= 0)
        ::close(fd);
    // Resetting to -1 makes a repeated call harmless; otherwise it could close a descriptor that
    // has since been given to another file.
    fd = -1;
}

void UpdateFrame::RemoveTarget()
{
    // The path is empty until Download has been called.
    if (!targetPath.empty())
        ::unlink(targetPath.c_str());
}

// Static, so it works without a window; it looks in the folder of the current layers.
void UpdateFrame::DeleteUpdateFile()
{
    RemoveUpdateFiles(Folder(), [](const std::string& path) {
        wxLogDebug("Deleting old update file: %s", wxString::FromUTF8(path));
    });
}
