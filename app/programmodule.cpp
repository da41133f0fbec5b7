/*
 * Opens a shared library at run time and looks up functions in it by name; nothing here closes a
 * handle.
 */
#include "app/programmodule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

std::string ProgramDirectory()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::string();
    // readlink adds no terminating zero, so the string is built from the returned length.
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

}  // namespace

void* LoadProgramModule(const std::string& fileName, const std::string& builtPath, std::string& error)
{
    error.clear();
    for (const std::string& candidate : {ProgramDirectory() + "/" + fileName, builtPath}) {
        // An unknown program directory leaves just "/" + fileName, which is skipped like an empty
        // builtPath.
        if (candidate.empty() || candidate == "/" + fileName)
            continue;
        if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        const char* why = dlerror();
        // The last failure wins; the text can remain after a later candidate opens, so success
        // shows in the handle.
        error = why ? why : "not found";
    }
    if (error.empty())
        error = fileName + " not found";
    return nullptr;
}

void* ProgramModuleSymbol(void* module, const char* name)
{
    return module ? dlsym(module, name) : nullptr;
}
