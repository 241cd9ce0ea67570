#pragma once

// Standard video timings as the console writes them in its timing texts:
// eleven fields joined by "#": pixel clock (MHz), horizontal front porch,
// sync width, back porch, active, total, then the same five vertically.

// 3840 x 2160 at 60 Hz (CTA-861 VIC 97): 594 MHz over 4400 x 2250.
inline constexpr const char kTiming3840x2160At60[] = "594#176#88#296#3840#4400#8#10#72#2160#2250";
