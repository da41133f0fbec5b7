#pragma once
// ConfigFile: the settings file behind the settings store. A wxFileConfig
// that
//  - keeps the two value kinds of the store apart: integers and booleans are
//    written as "dword:%08x" (their 32 bits in hexadecimal), texts as they
//    are, so GetEntryType tells an integer from a text that looks like one
//    (the backup and the log-on summary need the kind); a plain decimal
//    number written by hand still reads as an integer;
//  - never expands environment variables in values;
//  - saves by writing a complete new file next to the old one (mode 0600),
//    syncing it and renaming it over the old one, so a crash or a full disk
//    never leaves a half-written settings file.
#include <wx/fileconf.h>
#include <wx/string.h>

#include <memory>

class ConfigFile : public wxFileConfig {
public:
    // Reads the file when it exists; a missing file gives an empty
    // configuration. A file that exists but cannot be read also gives an
    // empty configuration (logged) and is then never written over, so the
    // user's settings are not replaced by defaults. Nothing is written until
    // Flush.
    explicit ConfigFile(const wxString& path);
    // A configuration read from a text, never written (tests and the fuzz
    // target read a settings file's text through it).
    static std::unique_ptr<ConfigFile> FromText(const wxString& text);
    // Flushes pending changes.
    ~ConfigFile() override;

    // Writes the whole configuration when something changed since the last
    // write (or always with force); false when the file could not be written.
    bool Flush(bool bCurrentOnly = false) override;
    bool WriteFile();

    EntryType GetEntryType(const wxString& name) const override;

    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool bGroupIfEmptyAlso = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

    // True when the group exists and holds an entry or a subgroup (a group
    // that was only visited by SetPath is not written and does not count).
    bool GroupHasContent(const wxString& path);

    const wxString& GetFilePath() const { return path_; }
    bool IsDirty() const { return dirty_; }
    bool IsReadOnly() const { return readOnly_; }

    // "dword:0000000a" <-> 10 (32 bits, sign-extended on reading).
    static wxString FormatDword(long value);
    static bool ParseDword(const wxString& text, long* value);
    // A whole signed decimal number (no blanks, no trailing text).
    static bool ParseDecimal(const wxString& text, long* value);

protected:
    bool DoReadLong(const wxString& key, long* pl) const override;
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;

private:
    explicit ConfigFile(wxInputStream& source);

    wxString path_;
    bool dirty_ = false;
    bool readOnly_ = false;
};
