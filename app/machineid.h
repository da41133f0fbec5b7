#pragma once
// MachineId: identifies this machine towards the game server; made once at
// start-up and sent with every log-on. Its node text is twelve lower-case
// hexadecimal digits taken from the last six bytes of a UUID from the
// system (UuidSource); a failing source gives twelve zeros.
//
// SystemUuidSource, the Linux layer: a UUID that is stable for the machine,
// derived from /etc/machine-id with a keyed hash (so the machine's own id is
// never sent as it is); without a machine id, a random UUID of the kernel
// (/proc/sys/kernel/random/uuid).
//
// OperatingSystemName: the operating system as the log-on names it.
#include <wx/platinfo.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <string>

using Uuid = std::array<uint8_t, 16>;

class UuidSource {
public:
    virtual ~UuidSource() = default;
    // Fills the UUID; false when the system could not make one.
    virtual bool Create(Uuid& uuid) = 0;
};

class SystemUuidSource : public UuidSource {
public:
    SystemUuidSource(std::string machineIdPath = "/etc/machine-id",
                     std::string randomUuidPath = "/proc/sys/kernel/random/uuid");
    bool Create(Uuid& uuid) override;

    // Reads a UUID written as 32 hexadecimal digits with or without dashes.
    static bool ParseUuidText(const std::string& text, Uuid& uuid);

private:
    std::string machineIdPath_;
    std::string randomUuidPath_;
};

class MachineId {
public:
    // With the system's source.
    MachineId();
    explicit MachineId(UuidSource& source);

    wxString node;   // "%02x" of UUID bytes 10 to 15
    wxString extra;  // empty; sent in its own field

    static wxString NodeText(const Uuid& uuid);
};

// "Windows" for the Windows family, "macOS" for the Mac family, otherwise the
// system's own name ("Linux", "FreeBSD"), not the family's ("Unix").
wxString OperatingSystemName(const wxPlatformInfo& platform);
