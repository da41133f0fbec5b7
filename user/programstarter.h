#pragma once
// ProgramStarter: starts a program file directly, with an argument list and
// a working folder; no shell reads the path or the arguments, so blanks,
// quotes or '$' in them are passed on unchanged. The program runs in a
// session of its own and outlives this one.
#include <string>
#include <vector>

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool Start(const std::string& path, const std::vector<std::string>& arguments,
                       const std::string& folder) = 0;
};

// The update installer's options: a silent installation without icons into
// the folder, with a log. The folder is one argument of its own, so it needs
// no quotes however it is written.
std::vector<std::string> InstallerArguments(const std::string& folder);

// posix_spawn: the path is executed as it is (no search in PATH).
class SpawnProgramStarter : public ProgramStarter {
public:
    bool Start(const std::string& path, const std::vector<std::string>& arguments,
               const std::string& folder) override;
};
