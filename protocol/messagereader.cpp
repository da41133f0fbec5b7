/*
 * Builds the errors for damaged numbers and steps the wrapped cursor between records.
 */
#include "protocol/messagereader.h"

void MessageReader::ThrowMissing(const char* what)
{
    throw MalformedMessage(std::string("missing field: ") + what);
}

void MessageReader::ThrowNotANumber(const char* what) const
{
    // Int has already advanced, so CurrentField is the rejected text.
    throw MalformedMessage(std::string("not a number in field ") + what + ": '" +
                           std::string(data_.CurrentField()) + "'");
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
    // Only a separator throws; a list ending with the message passes.
    if (data_.AtRecordEnd())
        throw MalformedMessage(std::string("stray record separator in ") + what);
}
