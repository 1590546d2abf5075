#pragma once

// Throws std::bad_alloc unless a generous reserve of memory could still be had. Qt does
// not survive an allocation failing deep inside it (a connection or a widget half made),
// so readers that build objects from a file check this between objects and fail while
// there is room left to report it and go on.
void RequireMemoryHeadroom();
