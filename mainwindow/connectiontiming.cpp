/*
 * Shortens timer periods by a factor from the environment: Start passes each period through
 * Scaled, which divides by the value Scale keeps from its first call.
 */
#include "mainwindow/connectiontiming.h"

#include <wx/timer.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace connectiontiming {

int ParseScale(const char* text)
{
    if (!text || !*text)
        return 1;
    int value = 0;
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    // The number must fill the whole text: "60" gives 60, but "60s" leaves ptr before end and
    // gives 1.
    if (ec != std::errc() || ptr != end || value < 1 || value > 1000)
        return 1;
    return value;
}

int Scale()
{
    static const int scale = ParseScale(std::getenv("TOLVENMARK_TIME_SCALE"));
    return scale;
}

int Scaled(int periodMs)
{
    // Whole division can reach 0, as with 5 ms at scale 10, hence the floor of 1.
    const int scaled = periodMs / Scale();
    return scaled < 1 ? 1 : scaled;
}

void Start(wxTimer* timer, int periodMs, bool oneShot)
{
    if (timer)
        timer->Start(Scaled(periodMs), oneShot ? wxTIMER_ONE_SHOT : wxTIMER_CONTINUOUS);
}

void Stop(wxTimer* timer)
{
    if (timer)
        timer->Stop();
}

}  // namespace connectiontiming
