#include <QApplication>

#include "app/module1.h"
#include "windows/application_setup.h"
#include "windows/handler_guard.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    PrepareApplication();
    RunHandler(&Module1::Main);
    return QApplication::exec();
}
