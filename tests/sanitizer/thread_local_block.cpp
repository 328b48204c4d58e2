// A library with a small thread-local block, for the leak check's test of a loaded library's
// thread-local storage: loaded at run time, its block is made for each thread by malloc on first
// use and found through __tls_get_addr.
extern "C" char* ThreadLocalBlock() {
  thread_local char block[32];
  return block;
}
