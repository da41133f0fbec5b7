#pragma once
// The toolkit's loop, where wx has no word for it: a call made as it next
// dispatches, ahead of anything else it has ready then (the user's input,
// the display's events, timers, sockets, the program's pending calls).
namespace gtkwindows {

// Calls `call` once, at the loop's next dispatch (that of a loop run
// inside the code running now included).
void AtNextDispatch(void (*call)());

}  // namespace gtkwindows
