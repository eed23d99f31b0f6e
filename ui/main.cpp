#include <iostream>

int main() {
    std::cerr << "billiards: the game window is not built yet; the game core and its trace tool "
                 "(billiards-trace) are.\n";
    return 1;
}
