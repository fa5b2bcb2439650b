#pragma once

#include <QIcon>

// The globe, at every size the program carries. Made when the first window that shows it is, not at start-up.
QIcon globeIcon();
