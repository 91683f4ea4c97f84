#pragma once

// The folder of the program's pictures, translations and examples. It is
// found from the executable's own location, never from the current directory
// or the environment, so that the build tree, a DESTDIR stage and /usr work
// alike.

#include <QString>

[[nodiscard]] QString ResourceFolder();
