// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mAppMain.h"

// All the work, exit status included, happens in mAppMain::Main.
int main(int argc, char* argv[]) { return mAppMain::Main(argc, argv); }
