#pragma once
// The benchmarks' picture mode: with --picture=DIR a benchmark program
// writes the screen with each of its scenes to DIR/<scene>.png instead of
// measuring, to compare what is shown before and after a change of the
// drawing (compare -metric AE).
#include <cstdlib>
#include <cstring>
#include <string>

namespace benchpictures {

// Takes --picture=DIR out of the arguments: the directory, or "" without it.
inline std::string TakePictureDir(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--picture=", 10) == 0) {
            const std::string dir = argv[i] + 10;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            return dir;
        }
    }
    return std::string();
}

// Writes the whole screen to dir/name.png; false when that failed.
inline bool ShootScreen(const std::string& dir, const std::string& name)
{
    const std::string file = dir + "/" + name + ".png";
    return std::system(("import -window root '" + file + "'").c_str()) == 0;
}

}  // namespace benchpictures
