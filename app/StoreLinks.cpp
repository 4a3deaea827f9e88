/*
 * Both addresses are fixed at build time; without a URL opener, openStorePage() does nothing.
 */
#include "app/StoreLinks.h"

#include "engine/core/services.h"
#include "engine/platform/url_opener.h"

const char* const kRateStoreUrl = MOBBITY_RATE_URL;
const char* const kExitStoreUrl = MOBBITY_EXIT_URL;

void openStorePage(const std::string& url) {
    if (auto* u = eng::services().urls) u->open(url);
}
