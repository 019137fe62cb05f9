/*
 * Hands the arguments to runProgram and returns its exit status.
 */
#include <QApplication>

#include "app/startup.h"

int main(int argc, char* argv[]) { return vex::runProgram(argc, argv); }
