#include "support/e2etable.h"

#include <regex>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

std::string LastTable(const ProgramRunner& program)
{
    const std::string log = program.Log();
    const std::size_t at = log.rfind("Table after ");
    if (at == std::string::npos)
        return std::string();
    const std::size_t end = log.find('\n', at);
    return log.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::string WaitForTable(const ProgramRunner& program, const std::string& text, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string table;
    while (std::chrono::steady_clock::now() < end) {
        table = LastTable(program);
        if (table.find(text) != std::string::npos)
            return table;
        std::this_thread::sleep_for(40ms);
    }
    return table;
}

std::string WaitForSettledTable(const ProgramRunner& program, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string table = LastTable(program);
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(100ms);
        const std::string now = LastTable(program);
        if (now != table) {
            table = now;
            quietSince = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - quietSince >= 1s) {
            break;
        }
    }
    return table;
}

bool Where(const std::string& table, const std::string& name, int& x, int& y)
{
    const std::regex pattern("(^|[ :])" + name + "@(-?[0-9]+),(-?[0-9]+)");
    std::smatch match;
    if (!std::regex_search(table, match, pattern))
        return false;
    x = std::stoi(match[2]);
    y = std::stoi(match[3]);
    return true;
}

std::string Section(const std::string& table, const std::string& name)
{
    const std::size_t at = table.find("[" + name + ": ");
    if (at == std::string::npos)
        return std::string();
    const std::size_t start = at + name.size() + 3;
    return table.substr(start, table.find(']', start) - start);
}

std::string Calls(const std::string& table)
{
    std::istringstream cells(Section(table, "auction"));
    std::string calls, cell;
    while (cells >> cell) {
        if (cell == "-")
            continue;
        calls += (calls.empty() ? "" : " ") + cell;
    }
    return calls;
}

