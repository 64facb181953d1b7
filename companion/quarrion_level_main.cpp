// quarrion-level: the editor's level reader and writer on the command line.

#include <iostream>
#include <string>
#include <vector>

#include "companion/level_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return quarrion::RunLevelCli(args, std::cout, std::cerr);
}
