// Backup and restore of the preferences as text in the registry-export form:
//
//   Windows Registry Editor Version 5.00
//   <empty line>
//   [HKEY_CURRENT_USER\Software\Tolvenmark\Preferences]
//   "Font"="Tolvenmark"
//   "SizeIndex"=dword:00000002
//
// then, after an empty line each, the sections of the subgroups. In text
// values a backslash, a line feed and a carriage return are written as "\\",
// "\n" and "\r", so that no value can add lines to the file; the reader
// turns exactly these three back and keeps any other backslash as it is.
//
// A restore reads and checks the whole text before it changes anything, and
// it takes only the sections of "Preferences" and its subgroups.
#include "app/config.h"
#include "app/configfile.h"
#include "app/settingsbackuptext.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/log.h>

#include <vector>

using namespace settingsbackup;

namespace {

const wxString FILE_HEADER = "Windows Registry Editor Version 5.00";
// A settings backup is a few kilobytes; anything far larger is not one.
constexpr wxFileOffset MAX_BACKUP_SIZE = 4 * 1024 * 1024;

}  // namespace

void CConfig::BackupToString(const wxString& group, bool withSubgroups, wxString& text)
{
    wxString path = group;
    while (path.StartsWith("/"))
        path.Remove(0, 1);
    while (path.EndsWith("/"))
        path.RemoveLast();

    if (text.empty())
        text += FILE_HEADER + "\n\n";
    wxString header = path.empty() ? "[" + REGISTRY_ROOT + "]" : "[" + REGISTRY_ROOT + "/" + path + "]";
    header.Replace("/", "\\");
    text += header + "\n";

    wxConfigBase& c = *file_;
    c.SetPath("/" + path);
    wxString name;
    long index = 0;
    for (bool more = c.GetFirstEntry(name, index); more; more = c.GetNextEntry(name, index)) {
        if (c.GetEntryType(name) == wxConfigBase::Type_Integer) {
            long value = 0;
            c.Read(name, &value);
            text += "\"" + name + "\"=" + ConfigFile::FormatDword(value) + "\n";
        } else {
            wxString value;
            c.Read(name, &value);
            text += "\"" + name + "\"=\"" + EscapeValue(value) + "\"\n";
        }
    }
    if (!withSubgroups)
        return;
    std::vector<wxString> subgroups;
    for (bool more = c.GetFirstGroup(name, index); more; more = c.GetNextGroup(name, index))
        subgroups.push_back(name);
    for (const auto& subgroup : subgroups) {
        text += "\n";
        BackupToString(path.empty() ? subgroup : path + "/" + subgroup, true, text);
    }
}

bool CConfig::ImportSettingsText(const wxString& text)
{
    std::vector<ImportedValue> values;
    if (!ParseSettingsText(text, values))
        return false;
    for (const auto& value : values) {
        file_->SetPath(value.path);
        if (value.isInteger)
            file_->Write(value.name, value.number);
        else
            file_->Write(value.name, value.text);
    }
    file_->SetPath(PREFERENCES);
    return Flush();
}

bool CConfig::BackupToFile(const wxString& path)
{
    Save();
    wxString text;
    BackupToString(PREFERENCES, true, text);
    file_->SetPath(PREFERENCES);
    // Close-on-exec ("e"): no process started meanwhile gets the file.
    wxFFile out(path, "wbe");
    if (!out.IsOpened())
        return false;
    const wxScopedCharBuffer bytes = text.utf8_str();
    const bool written = out.Write(bytes.data(), bytes.length()) == bytes.length();
    return out.Close() && written;
}

bool CConfig::RestoreFromFile(const wxString& path)
{
    wxFFile in(path, "rbe");
    if (!in.IsOpened())
        return false;
    const wxFileOffset length = in.Length();
    if (length < 0 || length > MAX_BACKUP_SIZE) {
        wxLogWarning("Settings backup %s is not a settings backup (size).", path);
        return false;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (length > 0 && in.Read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    const wxString text(bytes.data(), wxConvAuto(), bytes.size());
    if (text.empty() && !bytes.empty())
        return false;  // not text at all

    // Check everything before the present settings are touched.
    std::vector<ImportedValue> values;
    if (!ParseSettingsText(text, values))
        return false;

    file_->DeleteGroup("/Preferences");
    if (!ImportSettingsText(text))
        return false;
    if (GetRegistryVersion() == 1)
        MigrateRegistry();
    Load();
    LoadAccounts();
    return true;
}
