#pragma once
// ServerSocket: the client's TCP connection to the game server, a wx socket
// on the GUI thread. It never waits: the connect is started and its outcome
// arrives as a socket event (connection or lost) at the event handler under
// the socket id; input arrives as input events; reads take what is there.
//
// Writes never block either, so a frame may be taken only in part. The
// socket keeps what was not taken, in order, and writes it when the socket
// can take more (its output event, or Flush); a later frame queues behind
// it. A write therefore reports success only when its bytes are written or
// waiting in order, and a failure as soon as the socket reports a real error.
//
// Each attempt uses a new ServerSocket; events of a socket that was replaced
// carry another generation number (GetGeneration) and are recognised as
// stale by IsOwnEvent.
#include "protocol/transport.h"

#include <wx/socket.h>

#include <string>

class ServerSocket : public Transport {
public:
    ServerSocket(wxEvtHandler* handler, int id);
    ~ServerSocket() override;
    ServerSocket(const ServerSocket&) = delete;
    ServerSocket& operator=(const ServerSocket&) = delete;

    // Starts a non-blocking connect. False when it cannot start (the address
    // does not resolve, or the socket refuses at once); LastError says why
    // and no event follows.
    bool Connect(const wxString& host, unsigned short port);
    bool IsConnected() const;
    // The connection's descriptor (-1 when there is none), marked
    // close-on-exec as soon as Connect made it.
    int Descriptor() const;
    // Closes the connection; unwritten bytes are dropped.
    void Close();

    // Queues the bytes behind any unwritten ones and writes what the socket
    // takes now. False on a socket error (LastError); a socket that only
    // cannot take more right now is no error.
    bool Write(const std::string& bytes);
    // Writes unwritten bytes; false on a socket error.
    bool Flush();
    std::size_t Pending() const { return pending_.size(); }
    wxSocketError LastError() const { return lastError_; }

    // Transport: reads what is waiting, without blocking.
    std::size_t Read(char* buffer, std::size_t size) override;

    wxSocketClient* GetSocket() const { return socket_; }
    int GetGeneration() const { return generation_; }
    // Whether an event comes from this socket (and not from a replaced one).
    bool IsOwnEvent(const wxSocketEvent& event) const;

private:
    wxSocketClient* socket_ = nullptr;
    std::string pending_;
    wxSocketError lastError_ = wxSOCKET_NOERROR;
    int generation_ = 0;
};

// The status line of a failed write for the socket error.
wxString SocketWriteErrorText(int socketError);
