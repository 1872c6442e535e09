// The game's one executable: reads the command line, picks a back end and runs
// the frame loop.
#include <cstdio>

int main() {
    std::puts("threepeaks");
    return 0;
}
