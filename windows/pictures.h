#pragma once

#include <QIcon>
#include <QImage>

// The program's pictures, drawn in code: the same pixels on every run, without text.
// The photographs are 256-colour bitmaps (8 bits a pixel).

QImage SeaPhotograph();        // 468 x 468: turquoise sea, a small island; the circuit sketch fades it
QImage LandscapePhotograph();  // 468 x 468: pale landscape
QImage EntryBackground();      // 265 x 62: the first frame of the entry window's animation
QImage EntryPhotograph();      // 470 x 471: faded lake and mountains

QImage ProgramIconImage();        // 32 x 32, 16 colours
QImage ProgramIconMask();         // 32 x 32, 1 bit a pixel: 1 where the icon is opaque
QImage ProgramIconTransparent();  // the icon with its mask applied, as an image with alpha
QIcon ProgramIcon();
