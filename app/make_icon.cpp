// Writes the program icon as a PNG file, for the desktop entry that the install puts in place.
#include <QImage>
#include <cstdio>

#include "windows/pictures.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon FILE.png\n");
        return 2;
    }
    if (!ProgramIconTransparent().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
