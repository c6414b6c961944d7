#include "windows/application_setup.h"

#include <QApplication>

#include "windows/fonts.h"
#include "windows/pictures.h"

void PrepareApplication()
{
    InstallFontSubstitutions();
    InstallDefaultFont();
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}
