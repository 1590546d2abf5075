#pragma once

// STAMPWELL_ADDRESS_SANITIZER is defined in a build under AddressSanitizer (g++ or clang).
#if defined(__SANITIZE_ADDRESS__)
#define STAMPWELL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STAMPWELL_ADDRESS_SANITIZER 1
#endif
#endif
