#include "platform/system.h"

int main(int argc, char** argv) {
  gub::platform::RunMain(argc, argv, [] {});
}
