#pragma once

// Application-wide settings every run shares: the program's name, which names the per-user configuration
// directory, and the desktop entry it belongs to.
void setupApplication();
