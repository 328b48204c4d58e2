# Whether AddressSanitizer's leak check can run on this machine: LeakSanitizer stops the program's
# threads with ptrace before it looks for leaks, which qemu-user (an arm64 Debian root on another
# architecture) does not give, and it then fails every program at its exit. Sourced by the
# scripts, not run.
#   leak_check_works   builds and runs an empty program with the sanitizer; where its leak check
#                      cannot run, says why in one line on standard output and returns 1
leak_check_works() {
  local probe output
  probe=$(mktemp -d)
  printf 'int main() { return 0; }\n' >"$probe/empty.cpp"
  g++ -fsanitize=address "$probe/empty.cpp" -o "$probe/empty"
  output=$(ASAN_OPTIONS=detect_leaks=1 "$probe/empty" 2>&1) || true
  rm -rf "$probe"
  if grep -q "LeakSanitizer has encountered a fatal error" <<<"$output"; then
    echo "LeakSanitizer cannot stop the threads here (no ptrace, as under qemu-user)"
    return 1
  fi
}
