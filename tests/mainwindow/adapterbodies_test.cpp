// The main window reaches every feature through small adapters (the
// services interfaces that the lobby, the table, the tournaments and the
// identity windows call). An adapter method with an empty body is an action
// that silently does nothing: this check reads the sources of mainwindow/
// and lists every function whose body is empty or holds only comments.
// Constructors, lambdas and statements (if, catch, ...) are not functions
// of an interface and are skipped. A method that is meant to do nothing is
// named below with its reason.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "file:function" -> why it does nothing.
const std::map<std::string, std::string> kEmptyOnPurpose = {
};

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with comments and string and character literals blanked (the
// offsets stay the same).
std::string Blanked(const std::string& s)
{
    std::string out = s;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n')
                out[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (; i < stop; ++i)
                if (s[i] != '\n')
                    out[i] = ' ';
            --i;
        } else if (s[i] == '"' || s[i] == '\'') {
            if (s[i] == '"' && i > 0 && s[i - 1] == 'R') {  // raw string: R"(...)"
                const std::size_t end = s.find(")\"", i);
                const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
                for (++i; i < stop - 1; ++i)
                    out[i] = ' ';
                continue;
            }
            const char quote = s[i];
            for (++i; i < s.size() && s[i] != quote; ++i) {
                if (s[i] == '\\')
                    out[i++] = ' ';
                if (i < s.size())
                    out[i] = ' ';
            }
        }
    }
    return out;
}

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '~';
}

// The names of functions with empty bodies in one source text.
std::vector<std::string> EmptyFunctions(const std::string& source)
{
    const std::string s = Blanked(source);
    std::vector<std::string> found;
    for (std::size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1)) {
        std::size_t close = open + 1;
        while (close < s.size() && std::isspace(static_cast<unsigned char>(s[close])))
            ++close;
        if (close >= s.size() || s[close] != '}')
            continue;
        // Back over the qualifiers to the closing parenthesis of a parameter list.
        std::size_t p = open;
        while (p > 0) {
            --p;
            if (std::isspace(static_cast<unsigned char>(s[p])))
                continue;
            if (std::isalpha(static_cast<unsigned char>(s[p]))) {
                std::size_t start = p;
                while (start > 0 && std::isalpha(static_cast<unsigned char>(s[start - 1])))
                    --start;
                const std::string word = s.substr(start, p - start + 1);
                if (word == "const" || word == "override" || word == "final" || word == "noexcept") {
                    p = start;
                    continue;
                }
            }
            break;
        }
        if (s[p] != ')')
            continue;
        int depth = 0;
        std::size_t paren = p;
        for (;; --paren) {
            if (s[paren] == ')')
                ++depth;
            else if (s[paren] == '(' && --depth == 0)
                break;
            if (paren == 0)
                break;
        }
        std::size_t end = paren;
        while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1])))
            --end;
        std::size_t start = end;
        while (start > 0 && IsIdentifierChar(s[start - 1]))
            --start;
        const std::string name = s.substr(start, end - start);
        if (name.empty())
            continue;  // a lambda
        static const std::set<std::string> statements = {"if", "for", "while", "switch", "catch"};
        if (statements.count(name))
            continue;
        // A member initialiser: the name follows ':' or ',' of a constructor.
        std::size_t before = start;
        while (before > 0 && std::isspace(static_cast<unsigned char>(s[before - 1])))
            --before;
        if (before > 0 && (s[before - 1] == ':' || s[before - 1] == ','))
            continue;
        // A constructor or destructor: Class::Class, Class::~Class, or a
        // declaration inside the class written with "explicit".
        const std::size_t colons = name.rfind("::");
        const std::string last = colons == std::string::npos ? name : name.substr(colons + 2);
        if (!last.empty() && last[0] == '~')
            continue;
        if (colons != std::string::npos) {
            const std::string owner = name.substr(0, colons);
            const std::size_t ownerColons = owner.rfind("::");
            if ((ownerColons == std::string::npos ? owner : owner.substr(ownerColons + 2)) == last)
                continue;
        }
        const std::size_t lineStart = s.rfind('\n', start);
        const std::string line = s.substr(lineStart == std::string::npos ? 0 : lineStart + 1,
                                          start - (lineStart == std::string::npos ? 0 : lineStart + 1));
        if (line.find("explicit") != std::string::npos || line.find_first_not_of(" \t") == std::string::npos)
            continue;  // a constructor declared in its class (no return type)
        found.push_back(name);
    }
    return found;
}

TEST(AdapterBodies, TheCheckFindsEmptyMethodsAndSkipsTheRest)
{
    const std::string source = R"(
class Lobby : public LobbyServices {
public:
    explicit Lobby(ClientFrame& frame) : frame(frame) {}
    void ShowNewTeamsMatch() override {}
    void OpenPrivateChat(const wxString&) override { /* later */ }
    bool Busy() const override { return false; }
};
void Lobby::AddContact(const wxString& name, wxWindow* parent)
{
    // nothing yet
}
Lobby::~Lobby() {}
void Lobby::Other()
{
    if (x) {
    }
    auto f = [](int) {};
    const char* text = "{}";
}
)";
    EXPECT_EQ(EmptyFunctions(source),
              (std::vector<std::string>{"ShowNewTeamsMatch", "OpenPrivateChat", "Lobby::AddContact"}));
}

TEST(AdapterBodies, NoMethodOfTheMainWindowsAdaptersIsEmpty)
{
    const std::filesystem::path folder = std::filesystem::path(TOLVEN_SOURCE_DIR) / "mainwindow";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::vector<std::string> empty;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp")
            continue;
        ++files;
        const std::string file = entry.path().filename().string();
        for (const std::string& name : EmptyFunctions(Read(entry.path())))
            if (!kEmptyOnPurpose.count(file + ":" + name))
                empty.push_back(file + ":" + name);
    }
    EXPECT_GT(files, 20);
    EXPECT_TRUE(empty.empty()) << testing::PrintToString(empty);
}

}  // namespace
