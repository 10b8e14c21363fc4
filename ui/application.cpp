#include "application.h"

#include <cstdio>

// Placeholder until the windows land.
namespace corvantis {

int RunApplication(int, char**) {
    std::puts("Corvantis Character Creator: the windows are not built yet.");
    return 0;
}

}  // namespace corvantis
