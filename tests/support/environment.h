// Setting and clearing environment variables from a test, the same way on every system.
#pragma once

namespace testing_support {

void SetEnvironment(const char* name, const char* value);
void ClearEnvironment(const char* name);

}  // namespace testing_support
