/*
 * Swaps each position with itself or a later one.
 */
#include "app/Shuffle.h"

#include <cstdlib>

#include "engine/core/services.h"

void shuffle(int* values, unsigned count) {
    if (count < 2) return;
    srand48(static_cast<long>(eng::platformSeconds()));
    for (unsigned i = 0; i + 1 < count; ++i) {
        unsigned r = static_cast<unsigned>(lrand48());
        // With count 5 and i 0, r is divided by 429496730, giving 0 to 4.
        unsigned j = i + r / (2147483647u / (count - i) + 1);
        int tmp = values[i];
        values[i] = values[j];
        values[j] = tmp;
    }
}
