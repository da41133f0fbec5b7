/*
 * Wraps a non-blocking wxSocketClient whose progress reaches the given handler as events. Connect
 * starts the connection, Write queues bytes and sends what the socket takes at once, and Flush has
 * to be called again on an output event while bytes remain. The handler can test events with
 * IsOwnEvent, so that a late one from an earlier socket is dropped. When Connect, Write or Flush
 * returns false, lastError_ holds the reason.
 */
#include "mainwindow/serversocket.h"

#include "app/closeonexec.h"
#include "controls/controlservices.h"

#include <cstdint>

namespace {
int nextGeneration = 1;
}

ServerSocket::ServerSocket(wxEvtHandler* handler, int id)
{
    generation_ = nextGeneration++;
    socket_ = new wxSocketClient(wxSOCKET_NOWAIT);
    socket_->SetEventHandler(*handler, id);
    socket_->SetClientData(reinterpret_cast<void*>(static_cast<std::intptr_t>(generation_)));
    socket_->SetNotify(wxSOCKET_CONNECTION_FLAG | wxSOCKET_INPUT_FLAG | wxSOCKET_OUTPUT_FLAG | wxSOCKET_LOST_FLAG);
    socket_->Notify(true);
}

ServerSocket::~ServerSocket()
{
    if (socket_) {
        // Notification stops first, so that no new events arise. Destroy, unlike delete, lets
        // wxWidgets put off the deletion until events already queued for the socket are dealt
        // with.
        socket_->Notify(false);
        socket_->Destroy();
        socket_ = nullptr;
    }
}

bool ServerSocket::Connect(const wxString& host, unsigned short port)
{
    wxIPV4address address;
    if (!address.Hostname(host) || !address.Service(port)) {
        lastError_ = wxSOCKET_INVADDR;
        return false;
    }
    lastError_ = wxSOCKET_NOERROR;
    const bool connected = socket_->Connect(address, false);
    // The toolkit's socket is made by Connect, without close-on-exec: no
    // process the program starts (the web engine's, a browser) may hold
    // the game connection.
    if (Descriptor() >= 0)
        MarkCloseOnExec(Descriptor());
    if (connected)
        return true;
    const wxSocketError error = socket_->IsOk() ? socket_->LastError() : wxSOCKET_INVSOCK;
    if (error == wxSOCKET_WOULDBLOCK || error == wxSOCKET_NOERROR)
        return true;  // in progress: the outcome comes as an event
    lastError_ = error;
    return false;
}

bool ServerSocket::IsConnected() const
{
    return socket_ && socket_->IsConnected();
}

int ServerSocket::Descriptor() const
{
    if (!socket_ || !socket_->IsOk() || socket_->GetSocket() == wxSOCKET_T(-1))
        return -1;
    return static_cast<int>(socket_->GetSocket());
}

void ServerSocket::Close()
{
    // Unsent bytes are dropped here, so they cannot go out on a later connection.
    pending_.clear();
    if (socket_)
        socket_->Close();
}

bool ServerSocket::Write(const std::string& bytes)
{
    pending_ += bytes;
    return Flush();
}

bool ServerSocket::Flush()
{
    while (!pending_.empty()) {
        if (!IsConnected()) {
            lastError_ = wxSOCKET_IOERR;
            return false;
        }
        socket_->Write(pending_.data(), static_cast<wxUint32>(pending_.size()));
        const std::size_t written = socket_->LastWriteCount();
        // A partial write keeps the rest in order: with 10 bytes pending and 4 taken, 6 stay for
        // the next round. This comes before the error check, so bytes already taken are not sent
        // twice.
        pending_.erase(0, written);
        if (socket_->Error()) {
            const wxSocketError error = socket_->IsOk() ? socket_->LastError() : wxSOCKET_INVSOCK;
            if (error == wxSOCKET_WOULDBLOCK)
                return true;  // the rest goes out with the next output event
            lastError_ = error;
            return false;
        }
        // Neither progress nor an error: leaving here avoids a busy loop, and the bytes stay
        // queued.
        if (written == 0)
            return true;
    }
    return true;
}

std::size_t ServerSocket::Read(char* buffer, std::size_t size)
{
    if (!socket_ || size == 0)
        return 0;
    socket_->Read(buffer, static_cast<wxUint32>(size));
    return socket_->LastReadCount();
}

// A new socket can get the address of a destroyed one, so the pointer alone could match a stale
// event. The generation number, carried as client data, tells the two apart.
bool ServerSocket::IsOwnEvent(const wxSocketEvent& event) const
{
    return event.GetSocket() == socket_ &&
           reinterpret_cast<std::intptr_t>(event.GetClientData()) == static_cast<std::intptr_t>(generation_);
}

wxString SocketWriteErrorText(int socketError)
{
    switch (socketError) {
    case wxSOCKET_IOERR:
    case wxSOCKET_TIMEDOUT:
        return controlsvc::Text("MSG_CONNECTION_LOST");
    case wxSOCKET_INVADDR:
    case wxSOCKET_INVSOCK:
    case wxSOCKET_NOHOST:
    case wxSOCKET_INVPORT:
        return controlsvc::Text("MSG_SOCKET_NO_ROUTE");
    default:
        return controlsvc::Text("MSG_UNKNOWN_SOCKET_ERROR", wxString(std::to_string(socketError)));
    }
}
