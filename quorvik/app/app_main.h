#pragma once
// The program's entry: builds the application, wires the real platform
// backends into the window and runs the event loop.

namespace quorvik::app {

int main(int argc, char** argv);

}  // namespace quorvik::app
