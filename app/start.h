#pragma once
// Before the window: the command line, and whether there is a display to open it on.

namespace app {

// Answers --help and --version, refuses what it does not know (status 2), and says so in one
// line when there is no graphical session (status 1); otherwise runs the window with the
// platform options the toolkit should see.
int start(int argc, char** argv);

// The application object stands: the toolkit's messages held back while it was being built
// are printed now.
void startupMessagesDone();

} // namespace app
