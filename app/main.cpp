#include <cstdio>

int main() {
    std::puts("misesaki: not built yet");
    return 0;
}
