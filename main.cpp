// Quorvik's entry: everything happens in quorvik::app::main.
#include "quorvik/app/app_main.h"

int main(int argc, char** argv) { return quorvik::app::main(argc, argv); }
