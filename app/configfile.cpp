/*
 * Loads the settings text into wxFileConfig and keeps track of whether it has changed since the
 * last write. Changes made through the overrides set dirty_, and Flush passes a dirty
 * configuration to WriteFile, which formats it in memory and swaps a finished temporary file into
 * place. Integers travel through FormatDword and ParseDword, so their kind survives in a text
 * file. A source that could not be read, or that came from a text, makes the object read-only, and
 * WriteFile then refuses to write.
 */
#include "app/configfile.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Shared by FormatDword and ParseDword; with another prefix, integers already stored would be
// taken for texts.
const char DWORD_PREFIX[] = "dword:";

// Set by OpenSource when a settings file exists but cannot be read.
thread_local bool lastSourceUnreadable = false;

// Runs while the base class is still being constructed, when readOnly_ cannot be set yet. The
// outcome therefore goes through lastSourceUnreadable, which the constructor body reads right
// afterwards on the same thread.
std::unique_ptr<wxInputStream> OpenSource(const wxString& path)
{
    std::string bytes;
    const std::string name = path.utf8_string();
    lastSourceUnreadable = false;
    const int fd = name.empty() ? -1 : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        char buffer[8192];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                lastSourceUnreadable = true;
            if (n <= 0)
                break;
            bytes.append(buffer, static_cast<size_t>(n));
        }
        ::close(fd);
    } else if (!name.empty()) {
        // A missing file or folder is a normal first start. Any other failure, such as denied
        // permission, marks the source unreadable.
        lastSourceUnreadable = errno != ENOENT && errno != ENOTDIR;
    }
    if (lastSourceUnreadable) {
        // Drops what was read before the error, so that half a file is not taken for the whole
        // settings.
        bytes.clear();
        wxLogError("Cannot read the settings file %s; the defaults are used and the file is left as it is.", path);
    }
    // The file is written as UTF-8; a file edited into another encoding is
    // still read (byte-order mark, else Latin-1 for text that is not UTF-8).
    wxString text(bytes.data(), wxConvAuto(), bytes.size());
    return std::make_unique<wxStringInputStream>(text);
}

// write may accept fewer bytes than asked, so the loop advances by what was taken and repeats a
// call interrupted by a signal.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

ConfigFile::ConfigFile(const wxString& path) : wxFileConfig(*OpenSource(path), wxConvUTF8), path_(path)
{
    // A file that exists but cannot be read is never replaced by defaults.
    readOnly_ = lastSourceUnreadable;
    SetExpandEnvVars(false);
    SetRecordDefaults(false);
}

ConfigFile::ConfigFile(wxInputStream& source) : wxFileConfig(source, wxConvUTF8)
{
    readOnly_ = true;
    SetExpandEnvVars(false);
    SetRecordDefaults(false);
}

std::unique_ptr<ConfigFile> ConfigFile::FromText(const wxString& text)
{
    wxStringInputStream source(text);
    return std::unique_ptr<ConfigFile>(new ConfigFile(source));
}

ConfigFile::~ConfigFile()
{
    // Must happen in this body, because path_ and dirty_ no longer exist when the base destructor
    // runs.
    Flush();
}

bool ConfigFile::Flush(bool)
{
    if (!dirty_)
        return true;
    return WriteFile();
}

// On each failure dirty_ stays set, so a later Flush tries again.
bool ConfigFile::WriteFile()
{
    if (path_.empty() || readOnly_)
        return false;
    wxFileName target(path_);
    const wxString dir = target.GetPath();
    if (!dir.empty() && !wxFileName::DirExists(dir) && !wxFileName::Mkdir(dir, 0700, wxPATH_MKDIR_FULL)) {
        wxLogError("Cannot create the settings folder %s.", dir);
        return false;
    }

    wxMemoryOutputStream buffer;
    // The current group is put back on both outcomes, so callers' relative keys keep their meaning
    // across a flush.
    const wxString savedPath = GetPath();
    if (!Save(buffer, wxConvUTF8)) {
        SetPath(savedPath);
        wxLogError("Cannot format the settings for %s.", path_);
        return false;
    }
    SetPath(savedPath);
    const size_t size = buffer.GetSize();
    std::string bytes(size, '\0');
    if (size > 0)
        buffer.CopyTo(bytes.data(), size);

    std::string finalName = path_.utf8_string();
    // The temporary file sits in the target's own folder because rename replaces a file atomically
    // only within one file system. mkostemp fills in the X characters in place.
    std::string tempName = finalName + ".XXXXXX";
    int fd = mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        wxLogError("Cannot write the settings file %s: %s", path_, wxString(std::strerror(errno)));
        return false;
    }
    // The data is synced before the rename; otherwise a crash could leave the final name pointing
    // at incomplete contents.
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    const int writeError = errno;
    // close comes first in the condition, so the descriptor is released even when writing has
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(tempName.c_str(), finalName.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(tempName.c_str());
        wxLogError("Cannot write the settings file %s: %s", path_, wxString(std::strerror(writeError ? writeError : errno)));
        return false;
    }
    // Make the rename itself durable.
    const std::string dirName = dir.empty() ? std::string(".") : dir.utf8_string();
    int dirFd = ::open(dirName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        ::close(dirFd);
    }
    dirty_ = false;
    return true;
}

// Only the dword form counts as an integer. A handwritten 5 is reported as a string here, although
// DoReadLong reads it as 5.
wxConfigBase::EntryType ConfigFile::GetEntryType(const wxString& name) const
{
    wxString raw;
    if (!HasEntry(name) || !wxFileConfig::DoReadString(name, &raw))
        return Type_Unknown;
    long value = 0;
    return ParseDword(raw, &value) ? Type_Integer : Type_String;
}

bool ConfigFile::RenameEntry(const wxString& oldName, const wxString& newName)
{
    const bool ok = wxFileConfig::RenameEntry(oldName, newName);
    // A failed change leaves the flag alone, and an earlier unsaved change is kept.
    dirty_ = dirty_ || ok;
    return ok;
}

bool ConfigFile::RenameGroup(const wxString& oldName, const wxString& newName)
{
    const bool ok = wxFileConfig::RenameGroup(oldName, newName);
    dirty_ = dirty_ || ok;
    return ok;
}

bool ConfigFile::DeleteEntry(const wxString& key, bool bGroupIfEmptyAlso)
{
    const bool ok = wxFileConfig::DeleteEntry(key, bGroupIfEmptyAlso);
    dirty_ = dirty_ || ok;
    return ok;
}

bool ConfigFile::DeleteGroup(const wxString& key)
{
    const bool ok = wxFileConfig::DeleteGroup(key);
    dirty_ = dirty_ || ok;
    return ok;
}

bool ConfigFile::DeleteAll()
{
    // The base class would delete the file itself; keep the file and write
    // an empty configuration into it instead.
    wxString group;
    long index = 0;
    SetPath("/");
    // The names are collected first because deleting during the enumeration would upset its index.
    std::vector<wxString> groups, entries;
    for (bool more = GetFirstGroup(group, index); more; more = GetNextGroup(group, index))
        groups.push_back(group);
    for (bool more = GetFirstEntry(group, index); more; more = GetNextEntry(group, index))
        entries.push_back(group);
    for (const auto& g : groups)
        wxFileConfig::DeleteGroup(g);
    for (const auto& e : entries)
        wxFileConfig::DeleteEntry(e, false);
    dirty_ = true;
    return true;
}

bool ConfigFile::GroupHasContent(const wxString& path)
{
    // Checked before SetPath, which would create a missing group.
    if (!HasGroup(path))
        return false;
    const wxString previous = GetPath();
    SetPath(path);
    const bool content = GetNumberOfEntries() + GetNumberOfGroups() > 0;
    SetPath(previous);
    return content;
}

bool ConfigFile::DoReadLong(const wxString& key, long* pl) const
{
    wxString raw;
    if (!wxFileConfig::DoReadString(key, &raw))
        return false;
    return ParseDword(raw, pl) || ParseDecimal(raw.Strip(wxString::both), pl);
}

bool ConfigFile::DoWriteString(const wxString& key, const wxString& value)
{
    dirty_ = true;
    return wxFileConfig::DoWriteString(key, value);
}

bool ConfigFile::DoWriteLong(const wxString& key, long value)
{
    dirty_ = true;
    // Calls the base version directly, so the value is stored as prefixed text: 10 becomes
    // "dword:0000000a" and -1 becomes "dword:ffffffff".
    return wxFileConfig::DoWriteString(key, FormatDword(value));
}

wxString ConfigFile::FormatDword(long value)
{
    static const char digits[] = "0123456789abcdef";
    uint32_t bits = static_cast<uint32_t>(value);
    char hex[9];
    // Fills the digits from the right, four bits at a time, so leading zeros are kept. Bits above
    // the low 32 are dropped.
    for (int i = 7; i >= 0; --i) {
        hex[i] = digits[bits & 0xF];
        bits >>= 4;
    }
    hex[8] = '\0';
    return wxString(DWORD_PREFIX) + hex;
}

bool ConfigFile::ParseDword(const wxString& text, long* value)
{
    const std::string s = text.utf8_string();
    const size_t prefix = sizeof(DWORD_PREFIX) - 1;
    // The prefix must be followed by one to eight characters, which also rules out overflow of the
    // 32 bits.
    if (s.size() <= prefix || s.size() > prefix + 8 || s.compare(0, prefix, DWORD_PREFIX) != 0)
        return false;
    uint32_t bits = 0;
    const char* first = s.data() + prefix;
    const char* last = s.data() + s.size();
    auto [end, ec] = std::from_chars(first, last, bits, 16);
    if (ec != std::errc() || end != last)
        return false;
    // Going through int32_t restores the sign: ffffffff becomes -1 and not 4294967295.
    if (value)
        *value = static_cast<long>(static_cast<int32_t>(bits));
    return true;
}

bool ConfigFile::ParseDecimal(const wxString& text, long* value)
{
    std::string s = text.utf8_string();
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    if (s.empty())
        return false;
    long parsed = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed, 10);
    // Trailing characters such as in "12x" and numbers too large for long are refused, and *value
    // is left untouched.
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    if (value)
        *value = parsed;
    return true;
}
