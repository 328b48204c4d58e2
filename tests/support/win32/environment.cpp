// Environment variables through the C runtime's _putenv_s; an empty value removes one.
#include "tests/support/environment.h"

#include <stdlib.h>

namespace testing_support {

void SetEnvironment(const char* name, const char* value) { _putenv_s(name, value); }
void ClearEnvironment(const char* name) { _putenv_s(name, ""); }

}  // namespace testing_support
