#pragma once
// The tests' look into the record of how the keyboard came to each of the
// program's windows (app/gtkkeyboard.h): how many desktop windows it holds,
// those given the keyboard since the watch began and still there. The
// program asks the record only of a window it has.
#include <cstddef>

namespace gtkwindows::testseam {

std::size_t WindowsInKeyboardRecord();

}  // namespace gtkwindows::testseam
