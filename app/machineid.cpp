/*
 * Turns a machine id text into the node text of a log-on, and names the operating system. Either
 * constructor asks a source for 16 bytes and formats the last six; the system source reads one
 * line from a file, parses it and hashes it, and tries its second file when any of that fails.
 */
#include "app/machineid.h"

#include "app/closeonexec.h"

#include <sodium.h>

#include <cctype>

namespace {

bool ReadFirstLine(const std::string& path, std::string& line)
{
    std::string text;
    if (!ReadFileCloseOnExec(path, text, 4096))
        return false;  // missing, unreadable (a folder, say) or no id file at all
    // Without a newline, find gives npos and substr keeps the whole text.
    line = text.substr(0, text.find('\n'));
    return !line.empty();
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // The unsigned char cast matters: tolower is undefined for negative values other than EOF.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

}  // namespace

SystemUuidSource::SystemUuidSource(std::string machineIdPath, std::string randomUuidPath)
    : machineIdPath_(std::move(machineIdPath)), randomUuidPath_(std::move(randomUuidPath))
{
}

bool SystemUuidSource::ParseUuidText(const std::string& text, Uuid& uuid)
{
    // Parsed into a local, so a rejected text leaves the caller's UUID untouched.
    Uuid parsed{};
    size_t digits = 0;
    for (char c : text) {
        if (c == '-' || c == '\n' || c == '\r' || c == ' ')
            continue;
        const int value = HexValue(c);
        // The digit count is tested before the write, so a 33rd digit cannot index past byte 15.
        if (value < 0 || digits >= 32)
            return false;
        // High half first: "a7" makes the byte 0x0a, then 0xa7.
        parsed[digits / 2] = static_cast<uint8_t>(parsed[digits / 2] << 4 | value);
        ++digits;
    }
    if (digits != 32)
        return false;
    uuid = parsed;
    return true;
}

bool SystemUuidSource::Create(Uuid& uuid)
{
    std::string line;
    Uuid machine{};
    if (ReadFirstLine(machineIdPath_, line) && ParseUuidText(line, machine) && sodium_init() >= 0) {
        // An id for this program only: a keyed hash of the machine id.
        static const unsigned char appKey[crypto_generichash_KEYBYTES] = "Tolvenmark machine identity";
        crypto_generichash(uuid.data(), uuid.size(), machine.data(), machine.size(), appKey, sizeof appKey);
        return true;
    }
    // Used unhashed; the kernel gives a new value on each read, so this identity does not persist.
    if (ReadFirstLine(randomUuidPath_, line) && ParseUuidText(line, uuid))
        return true;
    return false;
}

MachineId::MachineId()
{
    SystemUuidSource source;
    Uuid uuid{};
    if (!source.Create(uuid))
        uuid.fill(0);
    node = NodeText(uuid);
}

MachineId::MachineId(UuidSource& source)
{
    Uuid uuid{};
    if (!source.Create(uuid))
        uuid.fill(0);
    node = NodeText(uuid);
}

wxString MachineId::NodeText(const Uuid& uuid)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 10; i < 16; ++i) {
        text += digits[uuid[i] >> 4];
        text += digits[uuid[i] & 0xF];
    }
    return wxString::FromUTF8(text);
}

wxString OperatingSystemName(const wxPlatformInfo& platform)
{
    const wxOperatingSystemId id = platform.GetOperatingSystemId();
    // The family constants are bit masks, hence & and not ==.
    if (id & wxOS_WINDOWS)
        return "Windows";
    if (id & wxOS_MAC)
        return "macOS";
    if (id != wxOS_UNKNOWN) {
        const wxString name = wxPlatformInfo::GetOperatingSystemIdName(id);
        if (!name.empty())
            return name;
    }
    return platform.GetPortIdName();
}
