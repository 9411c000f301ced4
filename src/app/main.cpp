#include "app/Application.h"
#include "app/CrashHandler.h"

int main(int argc, char *argv[])
{
    installCrashHandler();
    return skarboMain(argc, argv);
}
