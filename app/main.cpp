#include <QApplication>
#include <csignal>

#include "app/module1.h"
#include "windows/application_setup.h"
#include "windows/failure_report.h"
#include "windows/toolkit/program.h"

int main(int argc, char* argv[])
{
    // Past a file size limit an append then fails and is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    PrepareApplication();
    Program program({.reportFailure = ReportFailure});
    program.RunHandler(&Module1::Main);
    return QApplication::exec();
}
