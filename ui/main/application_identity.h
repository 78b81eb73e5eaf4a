// How the program names itself to the desktop. Its windows carry their titles exactly as given:
// no display name is set, since the window system would append it to every title that does not
// already end with it ("Corvantis Options — Corvantis").
#pragma once

namespace corvantis::ui {

// Call once, right after the application object is made.
void SetApplicationIdentity();

}  // namespace corvantis::ui
