#pragma once
// Components on memory pages of their own, which a test can make unreadable:
// reading one then crashes, from any code. This shows what a lookup or a frame
// pass never touches.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <new>
#include <vector>

namespace eng::test {

template <class Base>
class Sealable : public Base {
 public:
  static void* operator new(size_t size) {
    void* at = mmap(nullptr, pageRounded(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                    -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    return at;
  }
  static void operator delete(void* at, size_t size) { munmap(at, pageRounded(size)); }
  // Not a member call: calling into a sealed object would read it.
  template <class T>
  static void seal(const std::vector<T*>& all, bool sealed) {
    for (T* s : all)
      mprotect(static_cast<void*>(s), pageRounded(sizeof(T)),
               sealed ? PROT_NONE : PROT_READ | PROT_WRITE);
  }

 private:
  static size_t pageRounded(size_t size) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return (size + page - 1) / page * page;
  }
};

}  // namespace eng::test
