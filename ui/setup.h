#pragma once

#include <QIcon>

// Application-wide settings every run shares: the program's name, which names the per-user configuration
// directory, and the desktop entry it belongs to.
void setupApplication();

// The globe, at every size the program carries. Made when the first window that shows it is, not at start-up.
QIcon globeIcon();
