#pragma once

// How the Windows screen services serve the reads of a look (Tilvorn.exe's --reads=...):
// - Frame: each Look captures its region once, and the reads inside it come from memory;
// - Pixel: a look changes nothing, and every read is one GetPixel of the live screen;
// - Auto: the first look of each run measures both ways and the cheaper one serves that run.
// Every way plays a board click for click the same; they differ only in the trips to the display.
enum class ReadMode { Frame, Pixel, Auto };
