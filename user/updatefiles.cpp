/*
 * Decides whether an update address may be fetched, and looks after the private folder and file
 * the download goes into. UpdateFolder derives the folder from the environment,
 * PrepareUpdateFolder makes and checks it, and CreateUpdateFile then opens a fresh file inside it,
 * so they belong in that order. RemoveUpdateFiles clears what earlier runs left behind. No state
 * is kept between calls; when preparing or creating fails, the caller gets the reason as text.
 */
#include "user/updatefiles.h"

#include "protocol/webaddress.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const UPDATE_FILE_NAME = "TolvenmarkUpdate";

bool IsAcceptedUpdateAddress(const std::string& address)
{
    if (address.size() > MAX_UPDATE_ADDRESS || !IsWebAddress(address))
        return false;
    static const char scheme[] = "https://";
    if (address.size() < sizeof scheme - 1)
        return false;
    for (std::size_t i = 0; i + 1 < sizeof scheme; ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i])
            return false;
    return true;
}

std::string UpdateFolder()
{
    std::string base;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // The base directory specification ignores relative paths.
    if (cache && cache[0] == '/') {
        base = cache;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] == '/' ? home : "/tmp") + "/.cache";
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/tolvenmark/update";
}

namespace {

// Reads errno, so call it directly after the call that failed.
std::string Reason(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// mkdir -p with the given mode for the folders it makes.
bool MakeFolders(const std::string& folder, std::string& reason)
{
    // The search starts at 1 to skip the root slash: "/a/b" makes "/a", then "/a/b". An existing
    // part is accepted whatever it is; the caller examines the last one.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? folder : folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = Reason("Cannot make the folder", part);
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

}  // namespace

bool PrepareUpdateFolder(const std::string& folder, std::string& reason)
{
    if (folder.empty() || folder[0] != '/') {
        reason = "The update folder is not an absolute path: " + folder;
        return false;
    }
    if (!MakeFolders(folder, reason))
        return false;
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0) {
        reason = Reason("Cannot examine", folder);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        reason = "The update folder is no folder (or a link): " + folder;
        return false;
    }
    if (status.st_uid != ::geteuid()) {
        reason = "The update folder belongs to another user: " + folder;
        return false;
    }
    // Any mode other than 0700 is replaced, a narrower one such as 0500 as well.
    if ((status.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        reason = Reason("Cannot make private", folder);
        return false;
    }
    return true;
}

int CreateUpdateFile(const std::string& path, std::string& reason)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        reason = Reason("Cannot remove the old", path);
        return -1;
    }
    // O_CLOEXEC keeps the descriptor out of programs started later. The caller has to close it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        reason = Reason("Cannot create", path);
    return fd;
}

int RemoveUpdateFiles(const std::string& folder, const std::function<void(const std::string&)>& removing)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    const std::string base = UPDATE_FILE_NAME;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // Comparing one character more than the base takes in the dot: "TolvenmarkUpdate.bin"
        // matches, "TolvenmarkUpdate2" does not.
        const bool ours = name == base || (name.compare(0, base.size() + 1, base + ".") == 0);
        if (!ours)
            continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        // lstat examines a link itself, so a link of that name is removed and its target stays.
        if (::lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        if (removing)
            removing(path);
        if (::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
