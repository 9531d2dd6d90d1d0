/*
 * Hands the command line to fli::appMain and returns its exit status.
 */
#include "app/AppEntry.h"

int main(int argc, char** argv) {
    return fli::appMain(argc, argv);
}
