#pragma once

// The scales the program shows temperatures in; the user chooses one in the options window.
enum class TemperatureScale { Celsius, Fahrenheit, Kelvin };
