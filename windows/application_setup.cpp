#include "windows/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "windows/pictures.h"
#include "windows/toolkit/fonts.h"
#include "windows/toolkit/key_events.h"

namespace {

// Qt's own texts (OK, a box's context menu) in the language of the windows, whatever the desktop's.
void InstallChineseTranslation()
{
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

}  // namespace

void PrepareApplication()
{
    InstallChineseTranslation();
    InstallFontSubstitutions();
    InstallDefaultFont();
    InstallEnterHoldFilter();
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}
