#pragma once

// The layouts are in twips: 15 to a pixel at 96 dpi. Other screens are left to Qt's own scaling.
constexpr int TwipsToPixels(int twips)
{
    return (2 * twips + (twips < 0 ? -15 : 15)) / 30;
}
