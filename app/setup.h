#pragma once

// The application's ID: the name of its desktop entry, and its name on the session bus.
inline constexpr char applicationId[] = "example.zuzorov.Zuzorov";

// Application-wide settings every run shares: the program's name, which names the per-user configuration
// directory, and the desktop entry it belongs to.
void setupApplication();
