#pragma once
// The seam through which plain C++ code (protocol handlers, system messages)
// reaches the translation service without knowing the GUI. The application's
// language service implements it and installs itself in `translator`.
#include <string>
#include <vector>

class Translator {
public:
    virtual ~Translator() = default;
    // The text of a translation key in the current language; a missing key
    // yields the key itself.
    virtual std::string Text(const std::string& key) const = 0;
    // The text of a key with its placeholders "\1" to "\5" filled from args.
    virtual std::string Format(const std::string& key, const std::vector<std::string>& args) const = 0;
};

// Installed by the application at start-up; null in tests that don't set it.
extern Translator* translator;
