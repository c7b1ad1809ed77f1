// Arc bands as runs of pixels, for drawing and for callers that keep the
// pixels of a band (the screen saver keeps one mask per frame).
#pragma once

// Receives one run of a band: pixels x0..x1 of row y.
using GUI_SpanSink = void (*)(void* context, int y, int x0, int x1);

// Every run of the band of the ellipse (xc, yc, rx, ry) from angle a0 to a1
// (degrees, anticlockwise from the right) as wide as the current pen, top row
// first and left to right within a row, unclipped. GUI_DrawArcBand draws
// exactly these runs, less the rows and columns outside the clip.
void GUI_ScanArcBand(int xc, int yc, int rx, int ry, int a0, int a1, GUI_SpanSink sink, void* context);
