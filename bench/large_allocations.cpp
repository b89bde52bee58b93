// Loaded into a program with LD_PRELOAD, notes every block of memory of a megabyte or more that it asks the C library
// for, from any thread and any library: one line "SIZE TIME LIBRARY" each, the time in milliseconds since 1970 and
// the library that asked (for C++ code, the one that holds `operator new`), appended to the file that
// QUIVERWALL_LARGE_ALLOCATIONS names. bench/window.sh counts the lines of a battle.
//
// Nothing here may allocate, so the line is written with plain system calls.

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

constexpr std::size_t kLarge = std::size_t{1} << 20;

std::atomic<int> logFile{-1};

int LogFile()
{
    int file = logFile.load(std::memory_order_relaxed);
    if (file >= 0)
        return file;
    const char* name = getenv("QUIVERWALL_LARGE_ALLOCATIONS");
    if (!name)
        return -1;
    const int opened = open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (!logFile.compare_exchange_strong(file, opened) && opened >= 0)
        close(opened);
    return logFile.load();
}

/// Writes the number's digits backwards from `end`, and returns where they begin.
char* Digits(unsigned long long number, char* end)
{
    do {
        *--end = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    return end;
}

void Note(std::size_t size, const void* caller)
{
    if (size < kLarge)
        return;
    const int file = LogFile();
    if (file < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto milliseconds = static_cast<unsigned long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    Dl_info library{};
    const char* path = dladdr(caller, &library) && library.dli_fname ? library.dli_fname : "?";
    const char* name = path;
    for (const char* letter = path; *letter; ++letter)
        if (*letter == '/')
            name = letter + 1;
    char line[160];
    char* end = line + sizeof line;
    *--end = '\n';
    std::size_t length = 0;
    while (name[length] && length < 100)
        ++length;
    end -= length;
    for (std::size_t i = 0; i < length; ++i)
        end[i] = name[i];
    *--end = ' ';
    end = Digits(milliseconds, end);
    *--end = ' ';
    char* begin = Digits(size, end);
    // One write, so that the lines of two threads do not mix.
    [[maybe_unused]] const auto written = write(file, begin, static_cast<std::size_t>(line + sizeof line - begin));
}

} // namespace

extern "C" {

void* malloc(std::size_t size) noexcept
{
    Note(size, __builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    Note(count * size, __builtin_return_address(0));
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    Note(size, __builtin_return_address(0));
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    Note(size, __builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    Note(size, __builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    Note(size, __builtin_return_address(0));
    *block = __libc_memalign(alignment, size);
    return *block ? 0 : ENOMEM;
}

} // extern "C"
