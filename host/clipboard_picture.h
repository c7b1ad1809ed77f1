// The LCD as the clipboard gets it: 16 bits per pixel, 5 bits each of
// red, green and blue (red in the high bits), as the unit's own desktop
// program always handed it over.
#pragma once

#include <QImage>

// `lcd`: the LCD as shown (any format), already magnified.
QImage HOST_ClipboardPicture(const QImage& lcd);
