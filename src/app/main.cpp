/*
 * Passes the command line on and returns the run's exit code.
 */
#include "app/Application.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VorsaiPlugin)

int main(int argc, char *argv[])
{
    return application::run(argc, argv);
}
