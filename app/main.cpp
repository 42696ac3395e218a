#include <cstdio>

int main() {
    std::printf("starfold %s\n", STARFOLD_VERSION);
    return 0;
}
