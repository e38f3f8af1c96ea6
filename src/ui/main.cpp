#include "ui/mAppMain.h"

int main(int argc, char* argv[]) { return mAppMain::Main(argc, argv); }
