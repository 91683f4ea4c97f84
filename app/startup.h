#pragma once

// Start-up, in order:
//   EarlyStartup: InitFileTypes, NewAppInstance (application object, version, menu tree),
//                 ApplicationAddMenuHandlers
//   LateStartup:  MakeDefaultView, which opens the About box as the splash;
//                 then, while it shows, the window icon
//   the event loop, until the calculator window is closed or Quit is chosen.

#include <memory>

class Quorvane;

// The whole program; returns its exit status.
int Main(int argc, char *argv[]);

// Everything before the first window. Command-line arguments change nothing:
// the application object sees only the program name.
[[nodiscard]] std::unique_ptr<Quorvane> EarlyStartup(char *programName);

void LateStartup();
