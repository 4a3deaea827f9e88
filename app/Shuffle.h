// shuffle: the in-place shuffle every scene uses. It reseeds the C library's 48-bit generator from the
// platform clock in seconds at every call, so two shuffles of equal arrays within one second give the
// same order, and every lrand48() drawn afterwards continues from that seed.
#pragma once

void shuffle(int* values, unsigned count);
