#include "protocol/messagereader.h"

#include <charconv>

bool MessageReader::ParseNumber(std::string_view field, int& value)
{
    if (field.empty()) {
        value = 0;
        return true;
    }
    const char* first = field.data();
    const char* last = first + field.size();
    if (*first == '+')
        ++first;
    int parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ec != std::errc() || result.ptr != last || first == last)
        return false;
    value = parsed;
    return true;
}

int MessageReader::Int(const char* what)
{
    if (!FieldsRemain())
        throw MalformedMessage(std::string("missing field: ") + what);
    // The field is read in place: a number costs no copy.
    data_.NextField();
    const std::string_view field = data_.CurrentField();
    int value = 0;
    if (!ParseNumber(field, value))
        throw MalformedMessage(std::string("not a number in field ") + what + ": '" + std::string(field) + "'");
    return value;
}

int MessageReader::IntOr(int fallback, const char* what)
{
    if (!FieldsRemain())
        return fallback;
    return Int(what);
}

std::string MessageReader::Text()
{
    if (!FieldsRemain())
        return std::string();
    return data_.GetString();
}

std::string MessageReader::TextOr(const std::string& fallback)
{
    if (!FieldsRemain())
        return fallback;
    return data_.GetString();
}

bool MessageReader::NextRecord()
{
    while (data_.NextRecord())
        if (FieldsRemain())
            return true;
    return false;
}

void MessageReader::ExpectNoRecord(const char* what)
{
    if (data_.AtRecordEnd())
        throw MalformedMessage(std::string("stray record separator in ") + what);
}
