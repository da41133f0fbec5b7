// Saved log-on accounts of the settings store.
//
// "Preferences/Accounts" holds every saved account as
// "name:password:club;" where the club field tells the form: 20 + club type
// for the current form (the password protected by the secret store), 10 +
// type and the bare type for older forms with a plain password, which are
// still read and converted at the next save. ':', ';' and '%' in a user name
// are written as %3A, %3B and %25 so that a name cannot break the list.
#include "app/config.h"
#include "app/configfile.h"
#include "app/secretstore.h"

#include <wx/log.h>

namespace {

// Escaping '%' itself is what makes the encoding reversible: "a:b" becomes "a%3Ab", while a name
// that literally contains "%3A" becomes "%253A" and decodes back to "%3A".
std::string EscapeName(const std::string& name)
{
    std::string out;
    for (char c : name) {
        switch (c) {
        case '%': out += "%25"; break;
        case ':': out += "%3A"; break;
        case ';': out += "%3B"; break;
        default: out += c;
        }
    }
    return out;
}

// Decodes in one left-to-right pass and never rescans its output, so "%253A" yields "%3A" and not
// ":". A '%' that starts none of the known codes is kept as it stands, so "100%" passes through
// unchanged.
std::string UnescapeName(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string code = text.substr(i + 1, 2);
            if (code == "25" || code == "3A" || code == "3a") {
                out += code == "25" ? '%' : ':';
                // Together with the loop's own increment this steps over all three characters of
                // the code.
                i += 2;
                continue;
            }
            if (code == "3B" || code == "3b") {
                out += ';';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Keeps empty parts and returns at least one part even for empty text: "a;b;" gives "a", "b" and
// "". ParseAccounts relies on both.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Text that is not a number, or one beyond a million either way, counts as 0; the bounds also keep
// the narrowing to int lossless.
int ClubField(const std::string& text)
{
    long value = 0;
    if (!ConfigFile::ParseDecimal(wxString::FromUTF8(text), &value) || value < -1000000 || value > 1000000)
        return 0;
    return static_cast<int>(value);
}

}  // namespace

std::string CConfig::FormatAccounts() const
{
    std::string text;
    for (const auto& [key, saved] : accounts) {
        if (!saved->HasClub())
            continue;  // an account without a club cannot be read back
        std::string password;
        if (!saved->password.empty()) {
            // The sealed text is written without escaping, so it must contain neither ':' nor ';'.
            // When sealing fails, the account is still written, with an empty password field.
            if (auto sealed = secrets_->Protect(saved->password)) {
                password = *sealed;
            } else {
                // Never store a password in the clear.
                wxLogError("Cannot protect the password of the saved account %s; it is not saved.",
                           wxString::FromUTF8(saved->userName));
            }
        }
        text += EscapeName(saved->userName) + ":" + password + ":" +
                std::to_string(saved->GetClubType() + ACCOUNT_FORM_PROTECTED) + ";";
    }
    return text;
}

void CConfig::ParseAccounts(const std::string& text)
{
    // Clearing comes before the test for empty text, so empty text leaves no saved accounts; the
    // result replaces the map and never merges with it.
    ClearAccounts();
    if (text.empty())
        return;
    std::vector<std::string> entries = Split(text, ';');
    // The list ends in ';', so Split yields one empty part after the last account, which must not
    // be read as an entry.
    if (!text.empty() && text.back() == ';')
        entries.pop_back();
    for (const auto& entry : entries) {
        const std::vector<std::string> fields = Split(entry, ':');
        const std::string name = UnescapeName(fields[0]);
        const std::string passwordField = fields.size() > 1 ? fields[1] : std::string();
        const int clubField = ClubField(fields.size() > 2 ? fields[2] : std::string());

        int type = clubField;
        std::string password = passwordField;
        // The larger offset has to be tested first, since protected values also pass the plain
        // test. Club type 2 is found from 22 (protected), 12 (plain) or a bare 2.
        if (clubField >= ACCOUNT_FORM_PROTECTED) {
            type = clubField - ACCOUNT_FORM_PROTECTED;
            password.clear();
            if (!passwordField.empty()) {
                // Another user's or machine's password cannot be read: empty.
                if (auto secret = secrets_->Unprotect(passwordField))
                    password = *secret;
            }
        } else if (clubField >= ACCOUNT_FORM_PLAIN) {
            type = clubField - ACCOUNT_FORM_PLAIN;
        }

        // An entry whose club is unknown or disabled is left out of the map, and FormatAccounts
        // writes only what the map holds.
        Club* club = FindClubByType(type);
        if (!club || !club->enabled)
            continue;
        auto saved = std::make_unique<Account>();
        saved->userName = name;
        saved->password = password;
        saved->SetClub(club, club->type);
        // The login option is not part of the stored text, so every account read starts with this
        // one.
        saved->loginOption = LOGIN_NORMAL;
        const std::string key = saved->GetKey();
        // When two entries give the same key, the later one replaces the earlier.
        accounts[key] = std::move(saved);
    }
}

void CConfig::LoadAccounts()
{
    file_->SetPath(PREFERENCES);
    wxString text;
    file_->Read("Accounts", &text, wxString());
    ParseAccounts(text.utf8_string());

    wxString login;
    file_->Read("LoginAccount", &login, wxString());
    // Remembered before the command-line check, so the key of the saved account is known even when
    // this run uses another account.
    savedLoginAccount_ = login.utf8_string();
    if (commandLineAccount)
        return;  // the account of this run stays current
    auto it = accounts.find(savedLoginAccount_);
    if (it != accounts.end()) {
        // The fields are copied, so the current account does not depend on the lifetime of the map
        // entry.
        account.userName = it->second->userName;
        account.password = it->second->password;
        account.SetClub(it->second->GetClub(), it->second->GetClubType());
        account.loginOption = it->second->loginOption;
    } else {
        account.Reset();
    }
    ApplyClubFormats();
}

void CConfig::SaveAccounts()
{
    if (IsGeometryRestoreGuardSet())
        return;
    file_->SetPath(PREFERENCES);
    file_->Write("Accounts", wxString::FromUTF8(FormatAccounts()));
    Flush();
}

// Takes a copy that the map owns and returns a pointer to it. An account already stored under the
// same key is destroyed. Only memory changes; SaveAccounts writes the file.
Account* CConfig::AddAccount(const Account& newAccount)
{
    auto copy = std::make_unique<Account>(newAccount);
    Account* stored = copy.get();
    accounts[copy->GetKey()] = std::move(copy);
    return stored;
}

Account* CConfig::UpdateAccount(const Account& oldAccount, const Account& newValues)
{
    auto it = accounts.find(oldAccount.GetKey());
    if (it == accounts.end())
        return nullptr;
    // The key is derived from the account and a map key cannot be edited in place, so the entry is
    // taken out, changed and inserted again. The object itself stays the same, so pointers to it
    // remain valid. Another account already under the new key is replaced.
    std::unique_ptr<Account> saved = std::move(it->second);
    accounts.erase(it);
    saved->userName = newValues.userName;
    saved->password = newValues.password;
    saved->SetClub(newValues.GetClub(), newValues.GetClubType());
    saved->loginOption = newValues.loginOption;
    Account* stored = saved.get();
    accounts[saved->GetKey()] = std::move(saved);
    return stored;
}

void CConfig::RemoveAccount(const Account& oldAccount)
{
    auto it = accounts.find(oldAccount.GetKey());
    if (it == accounts.end())
        return;
    // Must run before the erase, which destroys the key that the iterator refers to. Removing the
    // account in use also empties the current copy.
    if (it->first == account.GetKey())
        account.Reset();
    accounts.erase(it);
}

void CConfig::SetAccount(const Account& newAccount)
{
    account.userName = newAccount.userName;
    account.password = newAccount.password;
    account.SetClub(newAccount.GetClub(), newAccount.GetClubType());
    account.loginOption = newAccount.loginOption;
    commandLineAccount = false;
    ApplyClubFormats();
}

void CConfig::SetCommandLineAccount(const Account& newAccount)
{
    SetAccount(newAccount);
    // Set after SetAccount, which clears the flag; in the other order the run's account would pass
    // for an ordinary one and LoadAccounts would overwrite it.
    commandLineAccount = true;
}

// Destroys the stored accounts, so pointers returned by AddAccount or UpdateAccount become
// invalid; the current account is a separate copy and stays.
void CConfig::ClearAccounts()
{
    accounts.clear();
}
